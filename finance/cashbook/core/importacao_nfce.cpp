/*
 * Checks the request for an import and passes a prepared credit entry to the interface it is
 * given. Missing fields are reported first, all in one message, and the order of the dates is
 * looked at only once both dates are known to be valid. A refusal returns before the interface is
 * called.
 */
#include "finance/cashbook/core/importacao_nfce.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace finance {

namespace {

bool Informada(const QDateTime& d) {
    return d.isValid() && d.date().isValid();
}

QString DataCurta(const QDateTime& d) {
    return d.date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

framework::TConfirmacaoCadastro ImportarMovimentoNFCe(IImportacaoCaixaNFCe& Importacao,
                                                      int Natureza, const QDateTime& Lancamento,
                                                      const QDateTime& Inicio, const QDateTime& Fim,
                                                      QString& Mensagem) {
    using framework::TCampoObrigatorio;
    Mensagem = framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QStringLiteral("Data inicial"), Informada(Inicio)),
        TCampoObrigatorio::Criar(QStringLiteral("Data final"), Informada(Fim)),
        TCampoObrigatorio::Criar(QString::fromUtf8("Data do lançamento"), Informada(Lancamento)),
        TCampoObrigatorio::Criar(QStringLiteral("Natureza"), Natureza > 0),
    });
    if (!Mensagem.isEmpty())
        return framework::TConfirmacaoCadastro::ccRejeitada;
    // Only the days count: 10/03 18:00 to 10/03 06:00 passes as a one-day period.
    if (Fim.date() < Inicio.date()) {
        Mensagem = mensagens_importacao_nfce::kFimAntesInicio;
        return framework::TConfirmacaoCadastro::ccRejeitada;
    }
    TLancamentoCaixa l = CriarLancamentoCaixa();
    l.Emissao = Lancamento;
    l.Natureza = Natureza;
    l.Historico = mensagens_importacao_nfce::kHistorico.arg(DataCurta(Inicio), DataCurta(Fim));
    // The entry is local, so the caller learns the outcome and the message but not the new code or
    // the sum.
    return Importacao.Importar(Inicio, Fim, l, Mensagem);
}

}  // namespace finance
