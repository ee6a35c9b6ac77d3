/*
 * Builds the town selection screen from kTowns. Each row ties a button and a description label,
 * reached through pointers to members, to its caption, town screen name, label height and text.
 * design lays the rows out in one loop and sets tab order down the buttons. Every town button ends
 * in Town_Click, which moves Location to the town, hides the status sheet, picks music, shows the
 * town and unloads this screen. "Gain Exp" instead opens the battle in free-battle mode. Form_Load
 * resets Location and QuestItem on each load.
 */
#include "townselection.h"

#include "game_state.h"
#include "screen_names.h"
#include "shared_procedures.h"

#include "platform/screens.h"

#include <array>
#include <vector>

using namespace platform;

namespace {

// descriptionHeight is 41 for six towns and 57 for Stone Circle, whose text is longer. Its row is
// last, so the extra height overlaps no other row.
struct TownRow {
    Button Townselection::*button;
    Label Townselection::*description;
    const char* caption;
    const char* town; // the town screen's name, the value of Location
    int descriptionHeight;
    const char* text;
};

// The order of the rows is the order of the buttons on screen and in the tab order; Ogrin comes
// before Tyrolia. The label names follow no sequence, and this table alone pairs each label with
// its button.
const std::array<TownRow, 7> kTowns = {{
    {&Townselection::cmddalmuth, &Townselection::Label8, "Dalmuth", screens::Dalmuth, 41,
     "Dalmuth has always tried to keep itself out of the world's affairs. Here you'll find the Pendant of "
     "Channeling, which will keep your endurance up in casting spells if you are a wizard.  Be wary of the "
     "citizens, for they will steal your belongings since you are a foreigner."},
    {&Townselection::cmdosgaloth, &Townselection::Label3, "Osgaloth", screens::Osgaloth, 41,
     "Osgaloth was once ruled by King Aster. He was one of the members that went on the journey to rid the "
     "world "
     "of the Valreq with Lord Palletis. If you go here, you will obtain the Sheath of King Aster, which will "
     "surely help your sword's power."},
    {&Townselection::cmdperomatica, &Townselection::Label7, "Peromatica", screens::Peromatica, 41,
     "Peromatica has the greatest school of magic in the whole world. In fact, the Master Wizard Flamel "
     "studied "
     "here in his youth.  The greatest wizards in the world live here, and they teach the young wizards. "
     "Here you "
     "will find the Crystal Staff, which will enhance your spell power."},
    {&Townselection::cmdpalleth, &Townselection::Label2, "Palleth", screens::Palleth, 41,
     "This leads you to the terrific town of Palleth, where the great Erxmenter, the best Weapons Master in "
     "the "
     "world, once lived. If you go here, you may obtain the Golden Gloves of Combat, which belonged to "
     "Erxmenter "
     "and may have helped his skills."},
    {&Townselection::cmdogrin, &Townselection::Label4, "Town of Ogrin", screens::Ogrin, 41,
     "The Town of Ogrin has been plagued by the terrible dragon Ogrin. The people are scarce, but helpful to "
     "any "
     "traveler who sallies forth to rid them of the monster. The Dragon Stone has been sought after by many "
     "a "
     "wizard who now lies in ashes."},
    {&Townselection::cmdtyrolia, &Townselection::Label5, "Tyrolia", screens::Tyrolia, 41,
     "Tyrolia was ruled by a very strong king, but unfortunately turned into a tyrant. He was overthrown by "
     "the "
     "people there, but his rules still are in effect today. That may be why Tyrolia has many powerful "
     "warriors. "
     "The Ring of Valor is here, and obtaining it will certainly be an advantage."},
    {&Townselection::cmdstonecircle, &Townselection::Label10, "Stone Circle", screens::SCircle, 57,
     "The Stone Circle is the oldest place in the whole world. There is a legend that tells about a sword, "
     "called "
     "the Xenir sword, that was used to rid the greatest evil that ever came into this world. If you come "
     "here, "
     "you may find that sword, and be able to use its terrific power. Polymorph is said to live in this "
     "place, so "
     "if you feel ready to battle him, come!"},
}};

} // namespace

Townselection::Townselection() : Form(screens::Townselection) {
    cmddalmuth.onClick = [this] { cmddalmuth_Click(); };
    cmdosgaloth.onClick = [this] { cmdosgaloth_Click(); };
    cmdperomatica.onClick = [this] { cmdperomatica_Click(); };
    cmdpalleth.onClick = [this] { cmdpalleth_Click(); };
    cmdogrin.onClick = [this] { cmdogrin_Click(); };
    cmdtyrolia.onClick = [this] { cmdtyrolia_Click(); };
    cmdstonecircle.onClick = [this] { cmdstonecircle_Click(); };
    mnugexp.onClick = [this] { mnugexp_Click(); };
}

void Townselection::design() {
    setCaption("Town Description");
    setClientSize(694, 442);
    setPosition(204, 90);
    Label1.setGeometry(256, 0, 297, 25);
    Label1.setCaption("Descriptions of Towns");
    Label1.setFont({"Arial", 15.75, true});
    // Rows sit 56 pixels apart, starting below the heading, so row i has top 32 + 56·i. For
    // example, Dalmuth is at 32, Osgaloth at 88 and Stone Circle at 368. Stone Circle's label ends
    // at 425, inside the 442-pixel client height.
    int top = 32;
    // Only the seven buttons join the tab order. The labels and the heading are left out.
    std::vector<Control*> tabOrder; // down the town buttons
    for (const TownRow& row : kTowns) {
        Button& button = this->*row.button;
        tabOrder.push_back(&button);
        button.setGeometry(8, top, 121, 41);
        button.setCaption(row.caption);
        Label& description = this->*row.description;
        description.setGeometry(136, top, 553, row.descriptionHeight);
        description.setFont({"MS Sans Serif", 8.25, true});
        description.setCaption(row.text);
        top += 56;
    }
    setTabOrder(tabOrder);
    mnubattlefield.setCaption("&Battlefield");
    mnugexp.setCaption("&Gain Exp");
}

// This runs on each load, since Town_Click and mnugexp_Click unload the screen. Location then
// names this screen again, and any QuestItem is cleared.
void Townselection::Form_Load() {
    G.Location = screens::Townselection;
    G.QuestItem = "";
}

// The registration check comes before any state changes, so a missing town leaves Location
// untouched.
void Townselection::Town_Click(const char* town) {
    if (!screenRegistered(town)) return; // a build without that town stays here
    // Location is set before Play_Town_Music, which picks a piece of the Location town.
    G.Location = town;
    // loadedScreen does not load the sheet, so a sheet that was never opened stays unloaded.
    if (Form* status = loadedScreen(screens::Status)) status->hide();
    // The piece is chosen now and starts once this click has been handled.
    Play_Town_Music();
    // The town's load builds it afresh and shows it.
    if (Form* f = findScreen(town)) f->show();
    // This screen unloads after the town is shown. The next visit runs Form_Load again.
    unload();
}

// The check comes first, so a build without the battle leaves FreeBattle as it was.
void Townselection::mnugexp_Click() {
    if (!screenRegistered(screens::Battle)) return; // a build without the battle stays here
    // FreeBattle is set before the battle is shown, so the fight counts as begun from the
    // free-battle menu. After_Battle does not run for such a fight.
    G.FreeBattle = free_battle::On;
    if (Form* battle = findScreen(screens::Battle)) battle->show();
    // Location stays "Townselection": the battle's "Go back" comes back here.
    unload();
}
