#pragma once
// Cyter's Bank: coins and Life potions move between what the character carries and the
// account.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class Bank : public platform::Form {
  public:
    Bank();

    platform::Label Label2{this, "Label2"};
    platform::Label lblmoney{this, "lblmoney"};
    platform::Label lblpotions{this, "lblpotions"};
    platform::Label Label1{this, "Label1"};
    platform::Label lbldmoney{this, "lbldmoney"};
    platform::Label lbldpotions{this, "lbldpotions"};
    platform::Button cmddmoney{this, "cmddmoney"};
    platform::Button cmddpotions{this, "cmddpotions"};
    platform::Button cmdreturn{this, "cmdreturn"};
    platform::Button cmdwmoney{this, "cmdwmoney"};
    platform::Button cmdwpotions{this, "cmdwpotions"};

    void cmddmoney_Click();
    void cmddpotions_Click();
    void cmdwmoney_Click();
    void cmdwpotions_Click();
    void cmdreturn_Click();

  protected:
    void design() override;
    void Form_Load() override;

  private:
    // One of the four moves, by its row: 0 deposit money, 1 deposit potions, 2 withdraw
    // money, 3 withdraw potions.
    void Bank_Move(int row);
    void Caption_Money();   // lblmoney and lbldmoney
    void Caption_Potions(); // lblpotions and lbldpotions
};
