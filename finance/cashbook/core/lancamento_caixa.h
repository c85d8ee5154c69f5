#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace finance {

// One entry of the cash book (a row of TBCAIXA): "C" money in, "D" money out; the value is
// positive and only the date of Emissao is stored.
struct TLancamentoCaixa {
    std::int64_t Codigo = 0;  // CXA_IDCAIXA, 0 while new
    QString Tipo;             // CXA_TIPO
    std::int32_t Natureza = 0;
    QDateTime Emissao;
    platform::base::Currency Valor;
    QString Historico;
};

namespace mensagens_caixa {
inline const QString kTipoInvalido = QString::fromUtf8("Selecione crédito ou débito.");
inline const QString kHistoricoLongo =
    QString::fromUtf8("Informe até 100 caracteres no histórico.");
}  // namespace mensagens_caixa

// The longest history an entry typed in the cash book may have.
constexpr int kLimiteHistoricoCaixa = 100;

// A new entry: a credit dated today (date only), every other field empty.
TLancamentoCaixa CriarLancamentoCaixa();
// True when the entry designates a stored row (code above zero).
bool LancamentoCaixaIdentificado(const TLancamentoCaixa& Lancamento);
QString DescreverLancamentoCaixa(const TLancamentoCaixa& Lancamento);
// All six fields equal (the moment as stored, the value exactly).
bool LancamentosCaixaIguais(const TLancamentoCaixa& A, const TLancamentoCaixa& B);
// The rule step of a save: nothing on deletion; else the history trimmed in place, the
// required fields ("Tipo", "Natureza", "Data de emissão", "Valor" above zero, "Histórico"),
// the type "C" or "D" and the history's length. Empty when the entry may be saved.
QString ValidarLancamentoCaixa(framework::TAcaoCadastroSimples Acao,
                               const TLancamentoCaixa& Original, TLancamentoCaixa& Dados);

}  // namespace finance
