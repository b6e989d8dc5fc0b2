// The names of all notifications. Where one has a payload, its comment tells which.
#pragma once

#include <string_view>

namespace belmivo::event {

using Name = std::string_view;

// Enemies.
inline constexpr Name EnemyOver = "enemyOver";
inline constexpr Name DropItem = "dropItem";       ///< the Enemy
inline constexpr Name DropItem2 = "dropItem2";     ///< the Enemy
inline constexpr Name RemoveEnemy = "removeEnemy"; ///< the Enemy
inline constexpr Name UpdateScore = "updateScore";
inline constexpr Name ClearEnemys = "clear_enemys";
inline constexpr Name PauseEnemy = "pauseEnemy";
inline constexpr Name ResumeEnemy = "resumeEnemy";
inline constexpr Name BossDrop = "bossDrop";

// The fighter and the display.
inline constexpr Name UpdateEnergy = "updateEnergy"; ///< 0 to 10
inline constexpr Name GetRampageItem = "getRampageItem";
inline constexpr Name UpdateHp = "updateHp";
inline constexpr Name PauseGame = "pauseGame";
inline constexpr Name SceneShake = "sceneShake";
inline constexpr Name HideEnergy = "hideEnergy";
inline constexpr Name HeroDie = "heroDie";
inline constexpr Name HeroRelife = "heroRelife";
inline constexpr Name ForbiddenSkillBtn = "forbiddenSkillBtn";
inline constexpr Name UpdateSkillNum = "updateSkillNum";
inline constexpr Name UniqueSkill = "unique_skill";
inline constexpr Name BatteryUpComplete = "batteryUpComplete";

// Bosses.
inline constexpr Name WarningStart = "warningStart";
inline constexpr Name WarningEnd = "warningEnd";
inline constexpr Name BossStartChange = "bossStartChange";
inline constexpr Name BossEndChange = "bossEndChange";
inline constexpr Name BossDie = "bossDie";
inline constexpr Name RefreshBar = "refreshBar"; ///< percent
inline constexpr Name ChangeBar = "changeBar";   ///< 1 at the phase change, 2 at death
inline constexpr Name Harm = "harm";             ///< [damage, part number]
inline constexpr Name Break = "break";           ///< part number
inline constexpr Name Over = "over";             ///< the BossBullet
inline constexpr Name Delete = "delete";         ///< the BossBullet
inline constexpr Name ClearBossBullet = "clear_boss_bullet";
inline constexpr Name AutoPlane = "auto_plane";  ///< [kind, x, y, shot index]
inline constexpr Name Strafer = "strafer";       ///< 1
inline constexpr Name BigLightAction = "action"; ///< the stage that has ended, 1 or 2

// The tutorial.
inline constexpr Name UpdateGuide = "updateGuide"; ///< a code of data/guide.csv
inline constexpr Name Guide = "guide";
inline constexpr Name CheckGuide = "checkGuide";
inline constexpr Name GuideLaser = "guideLaser";
inline constexpr Name GuideSkill = "guideSkill";
inline constexpr Name GuideSkillOver = "guideSkillOver";
inline constexpr Name GetArmouredGuide = "getArmouredGuide";
inline constexpr Name GuideStop = "guideStop";
inline constexpr Name GuideStopOver = "guideStopOver";
inline constexpr Name GuideWarning = "guideWarning";
inline constexpr Name ProductArmoured = "productArmoured";
inline constexpr Name PlayGetArmouredTip = "playGetArmouredTip";
inline constexpr Name RemoveGuideLayer = "removeGuideLayer";
inline constexpr Name GuideBack = "guideBack";
inline constexpr Name GuideBackOver = "guideBackOver";

// Menus.
inline constexpr Name UpdateDiamond = "updateDiamond";
inline constexpr Name UpdateStarCoin = "updateStarCoin";
inline constexpr Name CheckAchievement = "checkAchievement";
inline constexpr Name ChooseLevelMenuShowOver = "chooseLevelMenuShowOver";
inline constexpr Name UpdateTip = "updateTip";
inline constexpr Name ChooseArmoured = "chooseArmoured";
inline constexpr Name ChooseWingman = "chooseWingman";
inline constexpr Name ChooseMissile = "chooseMissile";
inline constexpr Name ChooseShield = "chooseShield";
inline constexpr Name ChangeFightEqu = "changeFightEqu";         ///< an equipment id
inline constexpr Name ShowUnlockEquLayer = "showUnlockEquLayer"; ///< an equipment id
inline constexpr Name UnlockEqument = "unlockEqument";           ///< an equipment id
inline constexpr Name EvolveEqument = "evolveEqument";           ///< an equipment id
inline constexpr Name SelectEqument = "selectEqument";           ///< the EqumentNode

} // namespace belmivo::event
