/*
 * Hands the command line and a fresh KettlewickGame to RunDriveProgram, whose result becomes the
 * exit code.
 */
#include "tools/drive/DriveProgram.h"
#include "tools/plays/KettlewickGame.h"

int main(int argc, char** argv) {
    return Velmor::RunDriveProgram(argc, argv, Velmor::KettlewickGame());
}
