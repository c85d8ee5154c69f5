/*
 * Holds the rules for reversing a settled payable title, while the reversal itself is left to the
 * IEstornoTituloPagar passed in. The remaining functions help to trace where the settlement's
 * money came from and word the history text.
 */
#include "finance/payables/core/estorno_titulo_pagar.h"

#include "framework/common/core/campos_obrigatorios.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace finance {

QString ValidarEstornoTituloPagar(const TEstornoTituloPagar& e) {
    using framework::TCampoObrigatorio;
    return framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QString::fromUtf8("Natureza do lançamento"), e.Natureza > 0),
         TCampoObrigatorio::Criar(QString::fromUtf8("Histórico do estorno"),
                                  !e.Historico.trimmed().isEmpty())});
}

void SolicitarEstornoTituloPagar(IEstornoTituloPagar& Estorno, const TEstornoTituloPagar& d) {
    const QString m = ValidarEstornoTituloPagar(d);
    if (!m.isEmpty())
        throw framework::EArgumentException(m);
    if (d.Titulo <= 0 || d.Valor <= platform::base::Currency() || !d.Quitacao.isValid() ||
        d.Usuario.trimmed().isEmpty())
        throw framework::EArgumentException(kMsgConfiraTituloUsuario);
    Estorno.Estornar(d);
}

TOrigemBaixa ClassificarOrigemBaixa(bool Ambigua, int Caixa, int Banco) {
    if (Ambigua)
        return TOrigemBaixa::obDesconhecida;
    // Two cash entries, or one entry on each side, do not settle the origin and fall through to
    // unknown.
    if (Caixa == 1 && Banco == 0)
        return TOrigemBaixa::obCaixa;
    if (Banco == 1 && Caixa == 0)
        return TOrigemBaixa::obBanco;
    return TOrigemBaixa::obDesconhecida;
}

bool DocumentoCitaTitulo(const QString& Documento, std::int64_t Titulo, bool& Cortado) {
    const QString d = Documento.trimmed();
    // Commas around the list make whole codes match: "12,34" becomes ",12,34,", which contains 34
    // but not 3. From 19 characters on, no closing comma is added, so a last code that may be cut
    // never matches. Cortado lets the caller tell a plain no from an uncertain one.
    Cortado = d.size() >= 19;
    const QString texto = QStringLiteral(",") + d + (Cortado ? QString() : QStringLiteral(","));
    return texto.contains(QStringLiteral(",%1,").arg(Titulo));
}

QString HistoricoEstornoPagar(std::int64_t Titulo, const QString& Historico) {
    // Title 42 is written as 00000042. The history goes in last, so a percent sequence typed in it
    // is not taken for a placeholder.
    return QString::fromUtf8("Estorno Lanç.Pagar:%1, %2")
        .arg(Titulo, 8, 10, QLatin1Char('0'))
        .arg(Historico.trimmed());
}

}  // namespace finance
