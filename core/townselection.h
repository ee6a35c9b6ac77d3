#pragma once
// The town selection: the hub of a game. It lists the seven towns, sends the character
// into one, and opens free battles through "Battlefield" > "Gain Exp".
#include "platform/controls.h"
#include "platform/form.h"
#include "screen_names.h"

class Townselection : public platform::Form {
  public:
    Townselection();

    platform::Label Label1{this, "Label1"};
    platform::Button cmddalmuth{this, "cmddalmuth"};
    platform::Label Label8{this, "Label8"};
    platform::Button cmdosgaloth{this, "cmdosgaloth"};
    platform::Label Label3{this, "Label3"};
    platform::Button cmdperomatica{this, "cmdperomatica"};
    platform::Label Label7{this, "Label7"};
    platform::Button cmdpalleth{this, "cmdpalleth"};
    platform::Label Label2{this, "Label2"};
    platform::Button cmdogrin{this, "cmdogrin"};
    platform::Label Label4{this, "Label4"};
    platform::Button cmdtyrolia{this, "cmdtyrolia"};
    platform::Label Label5{this, "Label5"};
    platform::Button cmdstonecircle{this, "cmdstonecircle"};
    platform::Label Label10{this, "Label10"};
    platform::MenuItem mnubattlefield{this, "mnubattlefield"};
    platform::MenuItem mnugexp{this, "mnugexp", &mnubattlefield};

    // A town button: travel to the town whose screen is named `town`.
    void Town_Click(const char* town);
    void cmddalmuth_Click() { Town_Click(screens::Dalmuth); }
    void cmdosgaloth_Click() { Town_Click(screens::Osgaloth); }
    void cmdperomatica_Click() { Town_Click(screens::Peromatica); }
    void cmdpalleth_Click() { Town_Click(screens::Palleth); }
    void cmdogrin_Click() { Town_Click(screens::Ogrin); }
    void cmdtyrolia_Click() { Town_Click(screens::Tyrolia); }
    void cmdstonecircle_Click() { Town_Click(screens::SCircle); }
    void mnugexp_Click();

  protected:
    void design() override;
    void Form_Load() override;
};
