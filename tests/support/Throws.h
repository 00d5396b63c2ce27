#pragma once

#include <gmock/gmock.h>

/// Expects the statement to throw that class, with the text somewhere in its message.
#define EXPECT_THROW_WITH(statement, Error, text) \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<Error>(::testing::HasSubstr(text)))
