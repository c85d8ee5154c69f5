#pragma once

#include "platform/db/connection.h"

#include <QString>

namespace dfe::nfe {
class TFxNFe;
}

namespace tools::xmlexport {

// The coupon's live item rows against the items of the note loaded in the component, row n
// against item n: product, quantity, unit value, total, tax situation and the tax columns the
// table has. False with the last failing check of the first failing item + " no item <n>";
// an absent or ambiguous product raises LocalizarProduto's error.
bool ConferirItensCupom(platform::db::Connection& conexao, dfe::nfe::TFxNFe& nfe, QString& motivo,
                        qint64 idCupom);

}  // namespace tools::xmlexport
