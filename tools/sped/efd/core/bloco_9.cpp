/*
 * Builds the closing block: its opening line, one line per entry of the 9900 list, then the two
 * totals. The writers run in the order 9001, 9900, 9990, 9999, because QTD_LIN_9 grows on the way
 * and 9990 prints what it has reached.
 */
#include "tools/sped/efd/core/bloco_9.h"

namespace tools::sped::efd {

void TBloco_9::Cria() {
    registro9001_ = std::make_unique<TRegistro9001>();
    registro9900_ = std::make_unique<TRegistro9900List>();
    registro9990_ = std::make_unique<TRegistro9990>();
    registro9999_ = std::make_unique<TRegistro9999>();
}

void TBloco_9::LimpaRegistros() {
    Conteudo().clear();
    LimpaContagem();
    Cria();
}

void TBloco_9::WriteRegistro9001() {
    Add(LFill(QStringLiteral("9001")) + LFill(static_cast<qint64>(registro9001_->IND_MOV)));
    registro9990_->QTD_LIN_9 += 1;
}

void TBloco_9::WriteRegistro9900() {
    for (const auto& r : *registro9900_) {
        Add(LFill(QStringLiteral("9900")) + LFill(r->REG_BLC) + LFill(r->QTD_REG_BLC));
    }
    // With 9001 counted and two entries, 1 + 2 + 2 gives the 5 that 9990 prints.
    registro9990_->QTD_LIN_9 += registro9900_->Count() + 2;
}

void TBloco_9::WriteRegistro9990() {
    Add(LFill(QStringLiteral("9990")) + LFill(registro9990_->QTD_LIN_9));
}

void TBloco_9::WriteRegistro9999() {
    Add(LFill(QStringLiteral("9999")) + LFill(registro9999_->QTD_LIN));
}

}  // namespace tools::sped::efd
