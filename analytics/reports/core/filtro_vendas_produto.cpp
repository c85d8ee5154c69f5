/*
 * Checks the filters of the product sales report and words the titles of that report and of the
 * purchases and sales one. Both titles start with the same period text and append one part per
 * restricted box, using a shared helper that returns nothing for a negative code. The codes decide
 * which parts appear; the texts only supply the wording.
 */
#include "analytics/reports/core/filtro_vendas_produto.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/forms/core/periodo_relatorio.h"

namespace analytics {

namespace {

// `, Label="text"` when the code is 0 or more; a limit above 0 cuts the trimmed text.
QString Parte(const char* Rotulo, int Codigo, const QString& Texto, int Limite = 0) {
    if (Codigo < 0)
        return {};
    QString t = Texto.trimmed();
    // Cutting after the trim can leave a space at the end: "VENDEDORA MARIA" cut to 10 becomes
    // "VENDEDORA " with its blank.
    if (Limite > 0)
        t = t.left(Limite);
    // Both values go into one arg call, so a "%1" inside a product or client name stays literal.
    return QStringLiteral(", %1=\"%2\"").arg(QString::fromUtf8(Rotulo), t);
}

QString Entre(const TTextosFiltroVendasProduto& Textos) {
    return QString::fromUtf8("Entre %1 até %2").arg(Textos.Inicio, Textos.Fim);
}

}  // namespace

void VerificarFiltroVendasProduto(const TFiltroVendasProduto& Filtro) {
    VerificarPeriodoRelatorio(Filtro.Periodo.Inicio, Filtro.Periodo.Fim);
    // A number of 0 means not given, so 10 with 0 passes, 5 with 5 passes and 10 with 5 is
    // refused.
    if (Filtro.DocumentoInicial > 0 && Filtro.DocumentoFinal > 0 &&
        Filtro.DocumentoFinal < Filtro.DocumentoInicial)
        throw framework::ERelatorio(kMsgDocumentoInvertido);
    if (Filtro.Ordem == ovpDocumento && !Filtro.Analitico)
        throw framework::ERelatorio(kMsgOrdemDocumentoSintetico);
}

QString TituloVendasProduto(const TFiltroVendasProduto& Filtro,
                            const TTextosFiltroVendasProduto& Textos) {
    QString t = Entre(Textos);
    t += Parte("Produto", Filtro.Produto, Textos.Produto, 20);
    t += Parte("Finalizadora", Filtro.Finalizadora, Textos.Finalizadora);
    t += Parte("Departamento", Filtro.Departamento, Textos.Departamento);
    t += Parte("Seção", Filtro.Secao, Textos.Secao);
    t += Parte("Marca", Filtro.Marca, Textos.Marca);
    t += Parte("Cliente", Filtro.Cliente, Textos.Cliente, 30);
    t += Parte("Vendedor", Filtro.Vendedor, Textos.Vendedor, 10);
    // The same both-given rule as in the check: a single document number leaves no trace in the
    // title.
    if (Filtro.DocumentoInicial > 0 && Filtro.DocumentoFinal > 0)
        t += QString::fromUtf8(", Documento de [%1] até [%2]")
                 .arg(Filtro.DocumentoInicial)
                 .arg(Filtro.DocumentoFinal);
    return t;
}

QString TituloComprasVendasProduto(const TFiltroComprasVendasProduto& Filtro,
                                   const TTextosFiltroVendasProduto& Textos) {
    return Entre(Textos) + Parte("Produto", Filtro.Produto, Textos.Produto, 20) +
           Parte("Departamento", Filtro.Departamento, Textos.Departamento) +
           Parte("Seção", Filtro.Secao, Textos.Secao) + Parte("Marca", Filtro.Marca, Textos.Marca);
}

}  // namespace analytics
