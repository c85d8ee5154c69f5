/*
 * Decides whether a user may open the document behind an analysis row, then hands the read to the
 * query it is given. A key is reduced to a kind number, its position in the origin list; the
 * dataset right is checked first, then the key, then the right for that kind within that dataset.
 * Every refusal is an exception, so the query runs only after all checks have passed.
 */
#include "analytics/analyses/core/origem_analise.h"

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace analytics {

// The position is the kind number that TipoOrigemAnalise returns and TitulosOrigemAnalise follows,
// so new kinds go at the end of both lists.
QStringList OrigensDocumentoAnalise() {
    return {QStringLiteral("CP"),      QStringLiteral("VD"),    QStringLiteral("NF"),
            QStringLiteral("Receber"), QStringLiteral("Pagar"), QStringLiteral("PRODUTO")};
}

QStringList TitulosOrigemAnalise() {
    return {QStringLiteral("Cupom do PDV"),
            QStringLiteral("Venda de retaguarda"),
            QString::fromUtf8("Nota fiscal de saída"),
            QStringLiteral("Conta a receber"),
            QStringLiteral("Conta a pagar"),
            QStringLiteral("Produto")};
}

int TipoOrigemAnalise(const TChaveDocumentoAnalise& Chave) {
    if (Chave.Codigo < 1 || Chave.Serie < 0) {
        throw EArgumentoAnalise(
            QString::fromUtf8("A origem exige código positivo e série válida."));
    }
    // The match is exact and case-sensitive: "Receber" gives 3, while "receber" gives -1 and is
    // refused below.
    const int tipo = static_cast<int>(OrigensDocumentoAnalise().indexOf(Chave.Origem));
    if (tipo < 0) {
        throw EArgumentoAnalise(QStringLiteral("Origem de documento desconhecida."));
    }
    // Only NF may carry a series; an NF with series 0 passes as well.
    if (Chave.Serie != 0 && Chave.Origem != QLatin1String("NF")) {
        throw EArgumentoAnalise(QString::fromUtf8("Essa origem não utiliza série."));
    }
    return tipo;
}

int VerificarOrigemPermitida(const TPermissoesAnalise& Permissoes, const QString& Conjunto,
                             const TChaveDocumentoAnalise& Chave) {
    if (!VisaoAnalisePermitida(Permissoes, Conjunto)) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Sem permissão para consultar os dados desta análise."));
    }
    const int tipo = TipoOrigemAnalise(Chave);
    const QString& o = Chave.Origem;
    // Stays false for a dataset without a branch below, so PAINEL opens no document even when the
    // dataset check lets it through.
    bool permitido = false;
    if (Conjunto == QLatin1String("VENDAS") || Conjunto == QLatin1String("CLIENTES")) {
        permitido = (o == QLatin1String("CP") && Permissoes.ConsultarCupom) ||
                    (o == QLatin1String("VD") && Permissoes.ConsultarVenda) ||
                    (o == QLatin1String("NF") && Permissoes.ConsultarNota);
    } else if (Conjunto == QLatin1String("ESTOQUE")) {
        permitido = o == QLatin1String("PRODUTO") && Permissoes.ConsultarProduto;
    } else if (Conjunto == QLatin1String("FINANCEIRO")) {
        permitido = (o == QLatin1String("Receber") && Permissoes.ConsultarReceber) ||
                    (o == QLatin1String("Pagar") && Permissoes.ConsultarPagar);
    }
    if (!permitido) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Sem permissão para abrir esse documento na origem."));
    }
    return tipo;
}

void ConsultarOrigemAnalise(IConsultaOrigemAnalise* Consulta, const TPermissoesAnalise& Permissoes,
                            const QString& Conjunto, TDocumentoOrigemAnalise& Documento,
                            const TCancelamentoAnalise& Cancelado,
                            const TChaveDocumentoAnalise& Chave) {
    VerificarOrigemPermitida(Permissoes, Conjunto, Chave);
    if (!Consulta) {
        throw EArgumentoAusenteAnalise(QStringLiteral("Informe a consulta da origem."));
    }
    // The cancel function may be empty, hence the test before the call. It is asked once here,
    // before any reading, and passed on for the query to use.
    if (Cancelado && Cancelado()) {
        throw framework::EAbort();
    }
    Consulta->Executar(Chave, Permissoes.Custos, Documento, Cancelado);
}

}  // namespace analytics
