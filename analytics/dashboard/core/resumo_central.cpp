/*
 * Builds the texts, column positions and number patterns for a summary of one dashboard page. The
 * criteria come from matching the filter, read through ValorFiltroCentral, against the page's own
 * selector options, so the text depends on both. The functions keep no state and can be called in
 * any order; the patterns are returned as strings and not applied here.
 */
#include "analytics/dashboard/core/resumo_central.h"

namespace analytics {

QString NomeSecaoCentral(TSecaoCentral Secao) {
    switch (Secao) {
        case TSecaoCentral::scVisaoGeral:
            return QString::fromUtf8("Visão geral");
        case TSecaoCentral::scVendas:
            return QStringLiteral("Vendas");
        case TSecaoCentral::scProdutos:
            return QStringLiteral("Produtos e estoque");
        case TSecaoCentral::scClientes:
            return QStringLiteral("Clientes");
        case TSecaoCentral::scFinanceiro:
            return QStringLiteral("Financeiro");
    }
    return {};
}

QString ValorFiltroCentral(const TFiltroCentral& Filtro, TCampoFiltroCentral Campo) {
    switch (Campo) {
        case TCampoFiltroCentral::cfVendedor:
            return QString::number(Filtro.Vendedor);
        case TCampoFiltroCentral::cfDepartamento:
            return QString::number(Filtro.Departamento);
        case TCampoFiltroCentral::cfMarca:
            return QString::number(Filtro.Marca);
        case TCampoFiltroCentral::cfGrupoCliente:
            return QString::number(Filtro.GrupoCliente);
        case TCampoFiltroCentral::cfOrigem:
            return Filtro.Origem;
        case TCampoFiltroCentral::cfRecorte:
            return Filtro.Recorte;
    }
    return {};
}

QString CriteriosResumoCentral(const TPaginaCentral& Pagina, const TFiltroCentral& Filtro) {
    QString texto;
    for (const TSeletorCentral& s : Pagina.Seletores) {
        const QString valor = ValorFiltroCentral(Filtro, s.Campo);
        for (const TOpcaoCentral& o : s.Opcoes) {
            if (o.Codigo == valor) {
                // Each match ends with the separator, the last one too, unlike
                // DescreverFiltrosCentral, which puts it only between parts. The break keeps one
                // option per selector even if a code repeats.
                texto += s.Titulo + QStringLiteral(": ") + o.Descricao + QString::fromUtf8(" • ");
                break;
            }
        }
    }
    return texto;
}

QString PeriodoResumoCentral(const TPaginaCentral& Pagina) {
    const QString f = QStringLiteral("dd/MM/yyyy");
    // The financial section is a position on one day, so it shows Referencia and ignores the
    // period.
    if (Pagina.Secao == TSecaoCentral::scFinanceiro) {
        return QString::fromUtf8("Posição atual em ") + Pagina.Referencia.toString(f);
    }
    return QString::fromUtf8("Período: ") + Pagina.Periodo.Inicio.toString(f) +
           QStringLiteral(" a ") + Pagina.Periodo.Fim.toString(f);
}

QString DetalhamentoResumoCentral(const TDetalheCentral& Detalhe) {
    // Each arg fills the lowest-numbered marker left, so the calls must keep this order.
    return QString::fromUtf8("%1 — %2 registro(s) desta página, de %3.")
        .arg(Detalhe.Titulo)
        .arg(Detalhe.Linhas.size())
        .arg(Detalhe.TotalLinhas);
}

QVector<std::pair<double, double>> PosicoesColunasResumoCentral(int Colunas) {
    // Left edge and width of eight columns, 4 units apart and ending at 895 + 141 = 1036. Fewer
    // columns take the first entries and are not stretched.
    static const std::pair<double, double> kFixas[] = {
        {0, 71}, {75, 161}, {240, 116}, {360, 126}, {490, 131}, {625, 131}, {760, 131}, {895, 141}};
    QVector<std::pair<double, double>> r;
    // Beyond the eight fixed entries the columns share the width equally: 10 give a step of 103,6
    // and a width of 99,6, which keeps the gap of 4.
    if (Colunas > 8) {
        const double largura = 1036.0 / Colunas;
        for (int i = 0; i < Colunas; ++i) {
            r.push_back({largura * i, largura - 4});
        }
        return r;
    }
    for (int i = 0; i < Colunas; ++i) {
        r.push_back(kFixas[i]);
    }
    return r;
}

QString FormatoColunaResumoCentral(TFormatoMedidaCentral Formato) {
    switch (Formato) {
        case TFormatoMedidaCentral::fmInteiro:
            return QStringLiteral("#,##0");
        case TFormatoMedidaCentral::fmPercentual:
            // The quotes make the percent sign plain text beside a value that is already in
            // percent.
            return QStringLiteral("#,##0.0\"%\"");
        case TFormatoMedidaCentral::fmMoeda:
            return QStringLiteral("R$ #,##0.00");
        case TFormatoMedidaCentral::fmData:
            // Months are lowercase here, while the QDate patterns need MM, as mm means minutes
            // there; the two cannot be exchanged.
            return QStringLiteral("dd/mm/yyyy");
        case TFormatoMedidaCentral::fmTexto:
            return {};
        case TFormatoMedidaCentral::fmDecimal:
            break;
    }
    return QStringLiteral("#,##0.0000");
}

QString FormatoIndicadorResumoCentral(TFormatoMedidaCentral Formato) {
    return Formato == TFormatoMedidaCentral::fmInteiro ? QStringLiteral("#,##0")
                                                       : QStringLiteral("R$ #,##0.00");
}

}  // namespace analytics
