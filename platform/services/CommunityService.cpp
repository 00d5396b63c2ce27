/*
 * Gives the community's records their field tables, the pairs of a name and a member by which they
 * are read and written as data, and the text form of a feed. The local community service keeps a
 * CommunityUser, with its ban, inside its own file, so those names are also a file format. Groups,
 * authors and activities are built afresh from stored records for each answer there.
 */
#include "platform/services/CommunityService.h"

#include "core/Format.h"
#include "core/Type.h"

namespace Velmor {

void CommunityError::Describe(Type<CommunityError>& type) {
    type.Field("code", &CommunityError::code).Field("message", &CommunityError::message);
}

void CommunityBan::Describe(Type<CommunityBan>& type) {
    type.Field("expiration", &CommunityBan::expiration).Field("reason", &CommunityBan::reason);
}

// ReadStore in the local service looks for "userId" by this very name and gives up a file without
// it, so a rename here would cost players their saved community.
void CommunityUser::Describe(Type<CommunityUser>& type) {
    type.Field("userId", &CommunityUser::userId)
        .Field("displayName", &CommunityUser::displayName)
        .Field("isAnonymous", &CommunityUser::isAnonymous)
        .Field("identities", &CommunityUser::identities)
        .Field("ban", &CommunityUser::ban);
}

void CommunityMembership::Describe(Type<CommunityMembership>& type) {
    type.Field("userId", &CommunityMembership::userId);
}

void CommunityGroup::Describe(Type<CommunityGroup>& type) {
    type.Field("id", &CommunityGroup::id)
        .Field("title", &CommunityGroup::title)
        .Field("description", &CommunityGroup::description)
        .Field("avatarUrl", &CommunityGroup::avatarUrl)
        .Field("membership", &CommunityGroup::membership);
}

void CommunityAuthor::Describe(Type<CommunityAuthor>& type) {
    type.Field("userId", &CommunityAuthor::userId)
        .Field("displayName", &CommunityAuthor::displayName)
        .Field("avatarUrl", &CommunityAuthor::avatarUrl);
}

void CommunityActivity::Describe(Type<CommunityActivity>& type) {
    type.Field("id", &CommunityActivity::id)
        .Field("text", &CommunityActivity::text)
        .Field("createdAt", &CommunityActivity::createdAt)
        .Field("author", &CommunityActivity::author)
        .Field("commentsCount", &CommunityActivity::commentsCount)
        .Field("reactionsCount", &CommunityActivity::reactionsCount)
        .Field("myReactions", &CommunityActivity::myReactions);
}

// Joins the kind and the id, so a group and a topic with the same id stay apart. The local service
// saves this text in its list of greeted feeds; if the form changed, feeds already greeted would
// be greeted again.
std::string CommunityFeed::ToString() const {
    return Format("{0}:{1}", kind, id);
}

} // namespace Velmor
