#pragma once

#include "finance/receivables/store/consulta_titulos.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace finance {

// The columns the payable (TBCONTAP, "PAG") and receivable (TBCONTAR, "REC") tables have
// alike, named by the table's prefix; the code, the party and the payment date are each
// table's own.

// The shared columns of a row into the title (null dates and money read as empty and 0).
template <class TTitulo>
void LerColunasTitulo(TTitulo& t, const QString& Prefixo,
                      const std::function<QVariant(const QString&)>& Ler) {
    const auto c = [&](const char* Coluna) { return Ler(Prefixo + QLatin1String(Coluna)); };
    t.Natureza = c("_IDNATLANCAMENTO").toInt();
    t.TipoDocumento = c("_IDTIPODOCUMENTO").toInt();
    t.Parcela = c("_PARCNUMERO").toInt();
    t.Parcelas = c("_PARCQUANTIDADE").toInt();
    t.BancoEmissao = c("_IDBANCOEMISSAO").toInt();
    t.BancoPagamento = c("_IDBANCOPAGTO").toInt();
    t.Situacao = VariantParaTexto(c("_SITUACAO"));
    t.Documento = VariantParaTexto(c("_NUMDOCUMENTO"));
    t.Historico = VariantParaTexto(c("_HISTORICO"));
    t.TipoJuro = VariantParaTexto(c("_TPJURO"));
    t.TaxaJuro = VariantParaTexto(c("_TPTAXAJURO"));
    t.TipoDesconto = VariantParaTexto(c("_TPDESCONTO"));
    t.Emissao = VariantParaData(c("_DTEMISSAO"));
    t.Vencimento = VariantParaData(c("_DTVENCIMENTO"));
    t.VencimentoDesconto = VariantParaData(c("_DTVENCDESCONTO"));
    t.Cadastro = VariantParaData(c("_DTCADASTRO"));
    t.Quitacao = VariantParaData(c("_DTQUITACAO"));
    t.Valor = VariantParaMoeda(c("_VALOR"));
    t.Juro = VariantParaMoeda(c("_VLRJURO"));
    t.Desconto = VariantParaMoeda(c("_VLRDESCONTO"));
}

// The named parameters of the insert and update statements for the shared columns; the
// payment date (Pagamento) is the table's own.
template <class TTitulo>
void PreencherParametrosComunsTitulo(platform::db::Query& q, const TTitulo& t,
                                     const QDateTime& Pagamento) {
    q.ParamByName("Natureza").SetAsInteger(t.Natureza);
    q.ParamByName("TipoDocumento").SetAsInteger(t.TipoDocumento);
    q.ParamByName("Parcela").SetAsInteger(t.Parcela);
    q.ParamByName("Parcelas").SetAsInteger(t.Parcelas);
    q.ParamByName("BancoEmissao").SetAsInteger(t.BancoEmissao);
    q.ParamByName("BancoPagamento").SetAsInteger(t.BancoPagamento);
    q.ParamByName("Documento").SetAsString(t.Documento);
    q.ParamByName("Historico").SetAsString(t.Historico);
    q.ParamByName("TipoJuro").SetAsString(t.TipoJuro);
    q.ParamByName("TaxaJuro").SetAsString(t.TaxaJuro);
    q.ParamByName("TipoDesconto").SetAsString(t.TipoDesconto);
    DefinirDataOuNulo(q, QStringLiteral("Emissao"), t.Emissao);
    DefinirDataOuNulo(q, QStringLiteral("Vencimento"), t.Vencimento);
    q.ParamByName("Valor").SetAsCurrency(t.Valor);
    q.ParamByName("Juro").SetAsCurrency(t.Juro);
    q.ParamByName("Desconto").SetAsCurrency(t.Desconto);
    DefinirDataOuNulo(q, QStringLiteral("VencimentoDesconto"), t.VencimentoDesconto);
    DefinirDataOuNulo(q, QStringLiteral("Pagamento"), Pagamento);
}

// The shared columns of the draft the editor tab writes into: texts as they are, dates of
// issue, due and discount as days, registration and settlement as moments, money as money.
template <class TTitulo>
void PreencherRascunhoComumTitulo(platform::db::MemoryTable& Rascunho, const QString& Prefixo,
                                  const TTitulo& t) {
    const auto valor = [&](const char* Coluna, const QVariant& v) {
        Rascunho.SetValue(Prefixo + QLatin1String(Coluna), v);
    };
    const auto dia = [](const QDateTime& d) {
        return d.isValid() ? QVariant(d.date()) : QVariant();
    };
    const auto momento = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    valor("_PARCNUMERO", t.Parcela);
    valor("_PARCQUANTIDADE", t.Parcelas);
    valor("_SITUACAO", t.Situacao);
    valor("_NUMDOCUMENTO", t.Documento);
    valor("_HISTORICO", t.Historico);
    valor("_TPJURO", t.TipoJuro);
    valor("_TPTAXAJURO", t.TaxaJuro);
    valor("_TPDESCONTO", t.TipoDesconto);
    valor("_DTEMISSAO", dia(t.Emissao));
    valor("_DTVENCIMENTO", dia(t.Vencimento));
    valor("_DTVENCDESCONTO", dia(t.VencimentoDesconto));
    valor("_DTCADASTRO", momento(t.Cadastro));
    valor("_DTQUITACAO", momento(t.Quitacao));
    valor("_VALOR", QVariant::fromValue(t.Valor));
    valor("_VLRJURO", QVariant::fromValue(t.Juro));
    valor("_VLRDESCONTO", QVariant::fromValue(t.Desconto));
}

}  // namespace finance
