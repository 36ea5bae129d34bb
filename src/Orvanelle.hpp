#pragma once
// The one header a front end includes from the game core: what the game imports from its
// host and what it exports to it. Nothing else of src/ is a front end's business.
//
// Imports (the host implements them, engine/Platform.hpp): the seven services Graphics,
// Audio, Storage, Question, Display, Banner and System, gathered in a Platform.
//
// Exports:
// - Game (shell/Game.hpp), the game's life. A front end makes one over its Platform, calls
//   start() once, then step(InputFrame) kStepsPerSecond times a second (engine/Steps.hpp)
//   until ended(); suspend() wherever its host can vanish (a window closed, a page hidden, a
//   terminating signal): the same save as the exit button's, nothing once the game ended.
// - InputFrame (engine/Input.hpp): the four touch points and the back key of one step, in
//   layout pixels (kLayoutWidth x kLayoutHeight, portrait).
// - What to have ready (shell/HaveReady.hpp): Game::haveReady() lists, in order, the images
//   to rasterize and the effects to synthesize ahead for the loaded game (its level's coin
//   and tap sound among them); haveReady(GameState{}) answers for a new game.
// - Sound rendering (audio/Sounds.hpp): Audio::play hands the host a SoundId; the host turns
//   it into samples with renderSound or, a slice at a time, SoundRenderer. Deterministic:
//   the same samples on every build.
// - The asset tables (engine/Assets.hpp): every image (kSprites: name, size, origin,
//   frames, the SVGs in assets/images) and every sound (kSounds); the font slots
//   (kFontSlots) texts are drawn in.
// - For tools: the state's fields by name (gameStateFields, fieldByName) and the number
//   texts the headless runner reads and writes (engine/NumberText.hpp).
// - The save file's name and its reader (state/SaveFile.hpp: kSaveFileName, readSaveText),
//   for a front end that checks a file the player hands it; state/SaveCheck.hpp says whether
//   such a file is taken, and what purse it holds.

#include "audio/Sounds.hpp"
#include "engine/Assets.hpp"
#include "engine/Input.hpp"
#include "engine/NumberText.hpp"
#include "engine/Platform.hpp"
#include "engine/Steps.hpp"
#include "shell/FrontEndBands.hpp"
#include "shell/Game.hpp"
#include "shell/HaveReady.hpp"
#include "state/GameState.hpp"
#include "state/SaveCheck.hpp"
#include "state/SaveFile.hpp"
