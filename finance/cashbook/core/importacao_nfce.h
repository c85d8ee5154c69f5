#pragma once

#include "finance/cashbook/core/lancamento_caixa.h"

#include <QDateTime>

namespace finance {

namespace mensagens_importacao_nfce {
inline const QString kFimAntesInicio =
    QString::fromUtf8("A data final deve ser maior ou igual à data inicial.");
inline const QString kSemLancamentos =
    QString::fromUtf8("Lançamentos não localizados para o período informado.");
inline const QString kHistorico = QString::fromUtf8("REF. MOVIMENTO NFC-e DE %1 A %2");
}  // namespace mensagens_importacao_nfce

// The import of a period's point-of-sale sales into the cash book: the sum of the
// non-cancelled coupons of the whole days from Inicio to Fim written as one credit (origin
// "ECF") from the prepared entry, whose Valor and Codigo it fills.
class IImportacaoCaixaNFCe {
public:
    virtual ~IImportacaoCaixaNFCe() = default;
    virtual framework::TConfirmacaoCadastro Importar(const QDateTime& Inicio, const QDateTime& Fim,
                                                     TLancamentoCaixa& Dados,
                                                     QString& Mensagem) = 0;
};

// Checks the import's fields ("Data inicial", "Data final", "Data do lançamento", "Natureza"
// and the end not before the start, whole days compared), prepares the credit dated on the
// launch date with its history "REF. MOVIMENTO NFC-e DE dd/mm/yyyy A dd/mm/yyyy" and answers
// the import's outcome.
framework::TConfirmacaoCadastro ImportarMovimentoNFCe(IImportacaoCaixaNFCe& Importacao,
                                                      int Natureza, const QDateTime& Lancamento,
                                                      const QDateTime& Inicio, const QDateTime& Fim,
                                                      QString& Mensagem);

}  // namespace finance
