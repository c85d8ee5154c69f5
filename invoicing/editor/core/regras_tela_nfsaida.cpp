/*
 * Turns the header's values into the flags the screen follows, the destination code and the
 * contingency labels. Flags and labels compare through Eh, which ignores case and outer spaces;
 * the destination trims and upper-cases the states itself. Nothing is kept between calls, so the
 * results must be asked for again when a header value changes.
 */
#include "invoicing/editor/core/regras_tela_nfsaida.h"

namespace invoicing {

namespace {
bool Eh(const QString& v, const char* s) {
    return v.trimmed().compare(QLatin1String(s), Qt::CaseInsensitive) == 0;
}
}  // namespace

TEstadoTelaNFSaida EstadoTelaNFSaida(const TCabecalhoTelaNFSaida& c) {
    TEstadoTelaNFSaida e;
    e.Editavel = Eh(c.Situacao, "A");
    e.SerieEditavel = c.Novo && e.Editavel;
    const bool normal = Eh(c.Finalidade, "N");
    e.PagamentoVisivel = Eh(c.Tipo, "S") && normal;
    e.ParcelasVisiveis = Eh(c.APrazo, "S");
    // The two flags exclude each other, and only a normal note carries either.
    e.APrazoHabilitado = e.Editavel && normal && !Eh(c.GeraFinanceiro, "S");
    e.InserirCaixaHabilitado = e.Editavel && normal && !Eh(c.APrazo, "S");
    // An empty emission type also differs from N, so it needs its own test to keep the fields
    // closed.
    e.ContingenciaHabilitada =
        e.Editavel && !c.TipoEmissao.trimmed().isEmpty() && !Eh(c.TipoEmissao, "N");
    e.ExteriorVisivel = Eh(c.UFCliente, "EX");
    e.NovoItemHabilitado = e.Editavel;
    e.RemoverItemHabilitado = e.Editavel && c.Itens > 0;
    // Does not depend on Editavel, so the lines of a closed note can still be viewed.
    e.EditarItemHabilitado = c.Itens > 0;
    return e;
}

int DestinoOperacaoNFSaida(const QString& ufEmpresa, const QString& ufCliente,
                           const QString& ufEntrega, const QString& ufRetirada) {
    const QString empresa = ufEmpresa.trimmed().toUpper();
    const QString cliente = ufCliente.trimmed().toUpper();
    int destino = cliente == empresa ? 0 : (cliente == QLatin1String("EX") ? 2 : 1);
    const QString entrega = ufEntrega.trimmed().toUpper();
    const QString retirada = ufRetirada.trimmed().toUpper();
    // Runs last and overrides the client's rule: company SP, client EX and delivery MG give 2
    // first, then 1.
    if ((!entrega.isEmpty() && entrega != empresa) || (!retirada.isEmpty() && retirada != empresa))
        destino = 1;
    return destino;
}

TRotulosContingencia RotulosContingencia(const QString& tipoEmissao) {
    if (Eh(tipoEmissao, "S"))
        return {QString::fromUtf8("Contignência data/hora"),
                QString::fromUtf8("Justificativa da contingência")};
    return {QStringLiteral("Data/hora contingência"), QStringLiteral("Justificativa")};
}

}  // namespace invoicing
