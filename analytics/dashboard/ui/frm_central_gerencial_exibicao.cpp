// The dashboard window's display routines: a read page becomes cards, context, combos,
// charts, side panels, alerts, the detail grid and the status line.
#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/core/resumo_central.h"
#include "analytics/dashboard/ui/estilos_central.h"
#include "analytics/dashboard/ui/frm_central_gerencial.h"
#include "analytics/dashboard/ui/grafico_central.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "platform/report/display_format.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace analytics {

namespace {

// Built on the first call and then shared, so the amounts and percentages of this window keep
// Brazilian separators whatever the system's locale.
const platform::base::TFormatSettings& Brasil() {
    static const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    return br;
}

QString Dinheiro(Currency v) {
    return FormatarMedidaCentral(TFormatoMedidaCentral::fmMoeda, v);
}

// The point in the pattern marks the decimal place and is printed as a comma, so 12.5 becomes
// "12,5". The percent sign is left to the caller.
QString Percentual(Currency v) {
    return platform::report::FormatFloat(QStringLiteral("0.0"), v, Brasil());
}

// Changes one role in a copy of the widget's palette and sets it back, which leaves the other
// colours as they were.
void Cor(QWidget* w, QPalette::ColorRole papel, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(papel, cor);
    w->setPalette(p);
}

// Drops the fraction instead of rounding, so 2.9 gives 2. It is meant for counts that travel as
// Currency.
int Inteiro(Currency v) {
    return int(v.Truncate(0).ToDouble());
}

}  // namespace

// Cartao must be from 0 to 3, as it indexes the tables without a check. The section comes from the
// page in FDados, so the page has to be stored before this is called.
int TfrmCentralGerencial::IconeCartao(int Cartao) const {
    const TFiltroCentral& vendas = FFiltros[int(TSecaoCentral::scVendas)];
    switch (FDados.Secao) {
        case TSecaoCentral::scVisaoGeral: {
            // The last card depends on the user's permission to consult returns: 125 with it, 124
            // without.
            const int bases[4] = {95, 122, 123, FPermissoes.ConsultarDevolucoes ? 125 : 124};
            return bases[Cartao];
        }
        case TSecaoCentral::scVendas: {
            // The mode changes the first and last cards only. Sales give 95, 122, 123, 124;
            // returns give 125, 122, 123, 133; cancellations give 51, 122, 123, 133.
            int bases[4] = {95, 122, 123, 124};
            if (vendas.Modalidade == TModalidadeCentral::mcDevolucoes)
                bases[0] = 125;
            if (vendas.Modalidade == TModalidadeCentral::mcCancelamentos)
                bases[0] = 51;
            if (vendas.Modalidade != TModalidadeCentral::mcVendas)
                bases[3] = 133;
            return bases[Cartao];
        }
        case TSecaoCentral::scProdutos: {
            const int bases[4] = {82, 126, 127, 128};
            return bases[Cartao];
        }
        case TSecaoCentral::scClientes: {
            const int bases[4] = {104, 129, 130, 126};
            return bases[Cartao];
        }
        case TSecaoCentral::scFinanceiro: {
            const int bases[4] = {133, 132, 120, 128};
            return bases[Cartao];
        }
    }
    // Reached only with a section outside the five handled above.
    return 0;
}

void TfrmCentralGerencial::PreencherPagina(const TPaginaCentral& Pagina) {
    // Stored before anything else, because the routines called below read FDados and not the
    // parameter.
    FDados = Pagina;
    // AjustarColunas does nothing until this is true, so it is set before the layout work.
    FTemDados = true;
    FFiltrosPendentes = false;
    PreencherCartoes();

    switch (FDados.Secao) {
        case TSecaoCentral::scVisaoGeral:
        case TSecaoCentral::scVendas:
            Contexto->setText(QString::fromUtf8(
                "Vendas finalizadas. Devoluções e cancelamentos em consultas separadas."));
            break;
        case TSecaoCentral::scProdutos:
            Contexto->setText(QString::fromUtf8(
                "Estoque atual • Cobertura estimada pelas vendas do período • Vencimentos: "
                "conferir estoque físico."));
            break;
        case TSecaoCentral::scClientes:
            Contexto->setText(QString::fromUtf8(
                "Compras identificadas • Primeira compra no histórico disponível • Inatividade "
                "na posição atual."));
            break;
        case TSecaoCentral::scFinanceiro:
            Contexto->setText(QString::fromUtf8(
                "Títulos em aberto • Fluxo previsto por vencimento; não representa saldo "
                "disponível ou recebimento confirmado."));
            break;
    }
    // The label has a fixed sentence for the section, and the context that came with the page goes
    // to the tooltip.
    Contexto->setToolTip(FDados.Contexto);

    PreencherAlertas();
    PreencherSeletores();
    // The last argument marks the complementary chart, which gets warning colours in finance.
    PreencherGrafico(*GraficoPrincipal, FDados.Principal, false);
    PreencherGrafico(*GraficoComplementar, FDados.Complementar, true);
    // Runs after the charts are filled, since it hides the complementary chart in two sections and
    // gives it a title with the total in finance.
    PreencherPaineis();
    // The order matters: this puts the columns back in their design order, and OrdenarColunas then
    // arranges them for the section. Swapped, the arrangement would be undone at once.
    PreencherDetalhe();
    OrdenarColunas();
    AtualizarPaginacao();

    QString estado = QStringLiteral("Atualizado em ") +
                     FDados.AtualizadoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // Tests the total and not the rows on the page, so an empty page past the end of a list is not
    // reported as a period without movement.
    if (FDados.Detalhe.TotalLinhas == 0)
        estado += QString::fromUtf8(" • Sem movimento para os critérios aplicados.");
    Estado->setText(estado);
    // Left for last because the steps above show and hide combos, panels and charts, which changes
    // the space to share out.
    AjustarConteudo();
}

void TfrmCentralGerencial::PreencherCartoes() {
    const TSecaoCentral s = FDados.Secao;
    for (int n = 0; n < 4; ++n) {
        // The page must bring at least four indicators, one for each card.
        const TIndicadorCentral& ind = FDados.Indicadores[n];
        TituloCartao[n]->setText(ind.Titulo);
        Valor[n]->setText(FormatarMedidaCentral(ind.Formato, ind.Valor));
        Nota[n]->setText(ind.Observacao);
        // The cards are reused from page to page, so the bold type and colour of an earlier
        // variation are removed before this page decides on its own.
        QFont fonte = Nota[n]->font();
        fonte.setBold(false);
        Nota[n]->setFont(fonte);
        Cor(Nota[n], QPalette::WindowText, QColor(102, 117, 138));
        // The warning needs a value above zero on certain cards: 2 and 3 of products, 3 of
        // customers, 0 and 1 of finance. With 4 low-stock products card 2 is highlighted; with 0
        // it looks like the others. The overview and sales have no such card.
        const bool aviso =
            ind.Valor > Currency() && ((s == TSecaoCentral::scProdutos && (n == 2 || n == 3)) ||
                                       (s == TSecaoCentral::scClientes && n == 3) ||
                                       (s == TSecaoCentral::scFinanceiro && (n == 0 || n == 1)));
        Cor(Cartao[n], QPalette::Window,
            aviso ? TEstilosCentral::AvisoFundo() : palette().color(QPalette::Base));
        // Keeps the same state as a property, so it can be read without comparing colours.
        Cartao[n]->setProperty("aviso", aviso);
        // A warning takes precedence: such a card keeps its own note, while on the others an
        // available variation replaces the note.
        if (!aviso && ind.VariacaoDisponivel) {
            fonte.setBold(true);
            Nota[n]->setFont(fonte);
            if (ind.Variacao > Currency()) {
                Nota[n]->setText(QStringLiteral("Aumento de ") + Percentual(ind.Variacao) +
                                 QLatin1Char('%'));
                Cor(Nota[n], QPalette::WindowText, QColor(90, 140, 60));
            } else if (ind.Variacao < Currency()) {
                // The word gives the direction, so the sign is removed: a variation of -3.5 reads
                // "Queda de 3,5%".
                Nota[n]->setText(QStringLiteral("Queda de ") + Percentual(-ind.Variacao) +
                                 QLatin1Char('%'));
                Cor(Nota[n], QPalette::WindowText, QColor(125, 105, 40));
            } else {
                // Zero is still a known result, so it is bold like the others, but it keeps the
                // neutral colour set above.
                Nota[n]->setText(QString::fromUtf8("Sem variação: 0,0%"));
            }
        }
        const int base = IconeCartao(n);
        Icone[n]->setPixmap(IconeCentral(base).pixmap(Escalar(32), Escalar(32)));
        Icone[n]->setProperty("imagem", IndiceImagemInterfaceGrande(base));
        Icone[n]->setToolTip(ind.Titulo);
    }
}

void TfrmCentralGerencial::PreencherGrafico(TGraficoCentralVisao& Visao,
                                            const TGraficoCentral& Grafico, bool Complementar) {
    // The format decides before the section does. Whole numbers and decimals get a quantity title
    // even in finance, so "Principal em aberto" is used only for the remaining formats there, and
    // the default title for those elsewhere.
    QString eixo = QStringLiteral("Valor vendido");
    if (Grafico.Formato == TFormatoMedidaCentral::fmInteiro)
        eixo = QStringLiteral("Quantidade de produtos");
    else if (Grafico.Formato == TFormatoMedidaCentral::fmDecimal)
        eixo = QStringLiteral("Quantidade por unidade");
    else if (FDados.Secao == TSecaoCentral::scFinanceiro)
        eixo = QStringLiteral("Principal em aberto");
    // Only overdue amounts get the warning pair of fill and text colours; the other charts use the
    // current colour for both.
    const bool barraAviso = Complementar && FDados.Secao == TSecaoCentral::scFinanceiro;
    Visao.Preencher(Grafico, eixo,
                    barraAviso ? TEstilosCentral::BarraAvisoFundo() : TEstilosCentral::Atual(),
                    barraAviso ? TEstilosCentral::BarraAvisoTexto() : TEstilosCentral::Atual());
}

void TfrmCentralGerencial::PreencherSeletores() {
    // Clearing, adding and selecting make the combos emit the same signals as a user's choice. The
    // flag is up meanwhile so that a handler can tell them apart, and it must come down on each
    // way out of this function.
    FPreenchendo = true;
    // The selection comes from the filter of the page's section, so the combos match the data
    // shown.
    const TFiltroCentral& f = FFiltros[int(FDados.Secao)];
    for (int n = 0; n < 3; ++n) {
        // The page may offer fewer than three selectors: the spare combos are hidden and also
        // emptied, so they keep no options from another section. A fourth selector would not be
        // shown.
        const bool visivel = n < FDados.Seletores.size();
        RotuloFiltro[n]->setVisible(visivel);
        Filtro[n]->setVisible(visivel);
        Filtro[n]->clear();
        if (!visivel)
            continue;
        const TSeletorCentral& s = FDados.Seletores[n];
        RotuloFiltro[n]->setText(s.Titulo);
        const QString atual = ValorFiltroCentral(f, s.Campo);
        // Stays -1 when the current value is not among the options, and the combo then shows no
        // choice instead of a wrong one.
        int escolhido = -1;
        for (int i = 0; i < s.Opcoes.size(); ++i) {
            Filtro[n]->addItem(s.Opcoes[i].Descricao, s.Opcoes[i].Codigo);
            // The first match wins if a code is repeated. With codes "3", "5", "8" and a current
            // value of "5", index 1 is selected.
            if (escolhido < 0 && s.Opcoes[i].Codigo == atual)
                escolhido = i;
        }
        Filtro[n]->setCurrentIndex(escolhido);
    }
    FPreenchendo = false;
}

void TfrmCentralGerencial::PreencherPaineis() {
    const TSecaoCentral s = FDados.Secao;
    PainelAcoesProdutos->setVisible(s == TSecaoCentral::scProdutos);
    PainelIdentificacao->setVisible(s == TSecaoCentral::scClientes);
    // In products and customers the panel made visible above takes the place of this chart.
    GraficoComplementar->setVisible(s != TSecaoCentral::scProdutos &&
                                    s != TSecaoCentral::scClientes);
    if (s == TSecaoCentral::scProdutos) {
        const QString textos[3] = {QStringLiteral("Repor: estoque baixo"),
                                   QStringLiteral("Rever compras: sem venda"),
                                   QStringLiteral("Conferir validade")};
        // Links each action to the card that has its count: the first action reads card 2, the
        // second card 1 and the third card 3. The icons below match those cards in IconeCartao, so
        // the three arrays have to be changed together.
        const int cartoes[3] = {2, 1, 3};
        const int bases[3] = {127, 126, 128};
        for (int i = 0; i < 3; ++i) {
            const int quantidade = Inteiro(FDados.Indicadores[cartoes[i]].Valor);
            AcaoProdutoTexto[i]->setText(textos[i] + QLatin1Char('\n') +
                                         QStringLiteral("%1 produto(s)").arg(quantidade));
            // With no products there is nothing to list, so the button is disabled, though the
            // text still shows the zero.
            AcaoProdutoBotao[i]->setEnabled(quantidade > 0);
            AcaoProdutoImagem[i]->setPixmap(
                IconeCentral(bases[i]).pixmap(Escalar(16), Escalar(16)));
        }
    }
    if (s == TSecaoCentral::scClientes) {
        // Both start at zero, so a key missing from the page counts as no sales of that kind. The
        // points are read even though their chart is hidden in this section.
        Currency identificado;
        Currency anonimo;
        for (const TPontoCentral& p : FDados.Complementar.Pontos) {
            if (p.Chave == QLatin1String("IDENTIFICADO"))
                identificado = p.Valor;
            else if (p.Chave == QLatin1String("ANONIMO"))
                anonimo = p.Valor;
        }
        // With 750 identified and 250 anonymous the base is 1000 and the share 75, shown as
        // "75,0%" and as 75 on the bar.
        const TRazaoCentral parte = ParticipacaoCentral(identificado, identificado + anonimo);
        // A negative part could give a share outside 0 to 100: 120 and -20 would make 120%. A bar
        // cannot show that, so it is hidden, while the text still gives the calculated figure.
        const bool barra = parte.Disponivel && identificado >= Currency() && anonimo >= Currency();
        BarraIdentificacao->setVisible(barra);
        // The bar takes whole numbers, so 74.6 fills it to 75 while the label keeps the decimal.
        if (barra)
            BarraIdentificacao->setValue(int(std::lround(parte.Percentual.ToDouble())));
        PercentualIdentificado->setText(
            parte.Disponivel ? Percentual(parte.Percentual) +
                                   QStringLiteral("% do valor vendido com cliente identificado")
                             : QString::fromUtf8("Sem base para calcular a participação"));
        ValorIdentificado->setText(QString::fromUtf8("Com identificação: ") +
                                   Dinheiro(identificado));
        ValorAnonimo->setText(QString::fromUtf8("Sem identificação: ") + Dinheiro(anonimo));
    }
    // The total in the title is the value of the first card, so chart and card show the same
    // amount.
    if (s == TSecaoCentral::scFinanceiro)
        GraficoComplementar->DefinirTitulo(QString::fromUtf8("A receber por atraso • Total: ") +
                                           Dinheiro(FDados.Indicadores[0].Valor));
}

void TfrmCentralGerencial::PreencherAlertas() {
    const bool vendas = FDados.Secao == TSecaoCentral::scVendas;
    // Sales list the summaries of returns and cancellations in these lines; the other sections
    // list the page's alerts. A click on a line therefore has to choose its source in the same
    // way.
    const int entradas = int(vendas ? FDados.ResumosMovimentos.size() : FDados.Alertas.size());
    PainelAlertas->setVisible(!FDados.Alertas.isEmpty() ||
                              (vendas && !FDados.ResumosMovimentos.isEmpty()));
    TituloAlertas->setText(vendas ? QStringLiteral("Movimentos no período")
                                  : QString::fromUtf8("Precisa de atenção"));
    // The cast is not checked, so the panel must keep a vertical box layout.
    auto* disposicao = static_cast<QVBoxLayout*>(PainelAlertas->layout());
    // The panel has three lines, and entries beyond the third are not shown.
    const int n = std::min(entradas, 3);
    for (int i = 0; i < 3; ++i) {
        // Position 0 of the layout is skipped, so line i sits at i + 1. Used lines share the
        // height, 50 each for two and 33 for three, and hidden ones get none. The division is
        // reached only when i < n, so n is at least 1.
        disposicao->setStretch(i + 1, i < n ? 100 / n : 0);
        LinhaAlerta[i]->setVisible(i < n);
        Alerta[i]->setText(QStringLiteral("Ver lista"));
        if (i >= n)
            continue;
        if (vendas) {
            const TResumoMovimentoCentral& r = FDados.ResumosMovimentos[i];
            // Only two kinds are told apart here: whatever is not a return is labelled as a
            // cancellation.
            const bool devolucao = r.Modalidade == TModalidadeCentral::mcDevolucoes;
            TextoAlerta[i]->setText(
                (devolucao ? QString::fromUtf8("Devoluções") : QStringLiteral("Cancelamentos")) +
                QLatin1Char('\n') + Dinheiro(r.Valor) +
                QString::fromUtf8(" • %1 documento(s)").arg(r.Documentos));
            // A summary without documents stays visible with its amount, but its button would open
            // an empty list.
            Alerta[i]->setEnabled(r.Documentos > 0);
            AvisoAlerta[i]->setPixmap(
                IconeCentral(devolucao ? 125 : 51).pixmap(Escalar(16), Escalar(16)));
        } else {
            const TAlertaCentral& a = FDados.Alertas[i];
            // The title is inserted last, so a percent sign followed by a digit in it is not taken
            // for a placeholder.
            TextoAlerta[i]->setText(
                QString::fromUtf8("%1 produto(s) — %2").arg(a.Quantidade).arg(a.Titulo));
            Alerta[i]->setEnabled(a.Quantidade > 0);
            AvisoAlerta[i]->setPixmap(IconeCentral(127).pixmap(Escalar(16), Escalar(16)));
        }
    }
}

void TfrmCentralGerencial::PreencherDetalhe() {
    TituloDetalhe->setText(FDados.Detalhe.Titulo);
    // Painting is suspended while columns move, fill and hide, so the half-built grid is not seen.
    // It must be turned on again at the end, or the grid would stop repainting.
    Detalhes->setUpdatesEnabled(false);
    // The previous page may have left sections moved by OrdenarColunas. visualIndex tells where
    // column c stands now, and moving it to position c undoes that.
    QHeaderView* cabecalho = Detalhes->horizontalHeader();
    // Columns back to their design order.
    for (int c = 0; c < kColunasDetalheCentral; ++c)
        cabecalho->moveSection(cabecalho->visualIndex(c), c);
    FModelo->Preencher(FDados.Detalhe, FDados.Secao);
    FModelo->DefinirComDados(true);
    const int colunas = FModelo->QuantidadeColunas();
    for (int c = 0; c < kColunasDetalheCentral; ++c) {
        // The grid has a fixed number of columns, and those the page does not use are hidden
        // rather than removed.
        Detalhes->setColumnHidden(c, c >= colunas);
        // Beyond this point c must be a column of the page, because its format is read next.
        if (c >= colunas)
            continue;
        const TFormatoMedidaCentral f = FDados.Detalhe.Colunas[c].Formato;
        // Starting widths by format alone; AjustarColunas refines them by title and shares out the
        // spare room.
        Detalhes->setColumnWidth(c, Escalar(f == TFormatoMedidaCentral::fmTexto     ? 180
                                            : f == TFormatoMedidaCentral::fmInteiro ? 100
                                                                                    : 120));
    }
    Detalhes->setUpdatesEnabled(true);
}

void TfrmCentralGerencial::OrdenarColunas() {
    // Taken from the sales filter whatever the section shown, since only a sale opened on its
    // items sets a document.
    const bool documento = FFiltros[int(TSecaoCentral::scVendas)].Documento != 0;
    const QVector<int> ordem = OrdemColunasCentral(FDados.Secao, documento);
    QHeaderView* cabecalho = Detalhes->horizontalHeader();
    // Filled from left to right, so each move leaves the positions already done in place. An order
    // of 2, 0, 1 puts column 2 first, then 0, then 1. Columns not listed follow in the order they
    // had, which is why PreencherDetalhe resets it first. Numbers beyond the grid are skipped.
    for (int p = 0; p < ordem.size(); ++p)
        if (ordem[p] < kColunasDetalheCentral)
            cabecalho->moveSection(cabecalho->visualIndex(ordem[p]), p);
}

void TfrmCentralGerencial::AjustarColunas() {
    // Without a page there are no columns to measure.
    if (!FTemDados)
        return;
    int soma = 0;
    // Collects the columns that may grow: long names gain from the room, while dates, codes and
    // amounts do not.
    QVector<int> largos;
    for (int c = 0; c < FDados.Detalhe.Colunas.size() && c < kColunasDetalheCentral; ++c) {
        const TColunaCentral& coluna = FDados.Detalhe.Colunas[c];
        int largura = 120;
        if (coluna.Formato == TFormatoMedidaCentral::fmTexto) {
            largura = 180;
            // Widths are chosen by the exact column title, so a column renamed in the query falls
            // back to the width of its format.
            if (coluna.Titulo == QLatin1String("Unidade"))
                largura = 80;
            else if (coluna.Titulo == QLatin1String("Tipo") ||
                     coluna.Titulo == QLatin1String("Origem"))
                largura = 100;
            else if (coluna.Titulo == QString::fromUtf8("Situação"))
                largura = 160;
            // A separate test from the chain above: these three titles keep the width of 180 and
            // also join the columns that grow.
            if (coluna.Titulo == QLatin1String("Produto") ||
                coluna.Titulo == QLatin1String("Cliente") ||
                coluna.Titulo == QLatin1String("Cliente / fornecedor"))
                largos << c;
        } else if (coluna.Formato == TFormatoMedidaCentral::fmInteiro) {
            largura = 100;
        }
        Detalhes->setColumnWidth(c, Escalar(largura));
        // Adds the scaled width, so that the sum is in the same pixels as the viewport it is
        // compared with.
        soma += Escalar(largura);
    }
    // A scaled margin of 24 is held back. With 100 pixels left and two growing columns each gains
    // 50; a remainder from the division stays unused. When the columns already exceed the view,
    // they keep their widths.
    const int sobra = Detalhes->viewport()->width() - Escalar(24) - soma;
    if (sobra > 0 && !largos.isEmpty())
        for (int c : largos)
            Detalhes->setColumnWidth(c, Detalhes->columnWidth(c) + sobra / int(largos.size()));
}

void TfrmCentralGerencial::AtualizarPaginacao() {
    const TSecaoCentral s = FDados.Secao;
    // The label describes the stored filter of the page's section, so the filter must be up to
    // date before a page is shown.
    const TFiltroCentral& f = FFiltros[int(s)];
    QString criterios = DescreverFiltrosCentral(FDados, f);
    // A date up to 30/12/1899 counts as no day, just like an invalid one.
    if (f.Dia.isValid() && f.Dia > QDate(1899, 12, 30))
        criterios += QString::fromUtf8(" • Dia: ") + f.Dia.toString(QStringLiteral("dd/MM/yyyy"));
    // Product and customer are filtered from 0 upwards, with -1 for none, whereas a document is
    // filtered when it is not 0.
    if (f.Produto >= 0)
        criterios += QString::fromUtf8(" • Produto: ") + QString::number(f.Produto);
    if (f.Cliente >= 0)
        criterios += QString::fromUtf8(" • Cliente: ") + QString::number(f.Cliente);
    if (f.Documento != 0)
        criterios += QString::fromUtf8(" • Documento: ") + QString::number(f.Documento);
    if (f.Recorte == QLatin1String("DESCONTOS"))
        criterios += QString::fromUtf8(" • Documentos com desconto");
    if (criterios.isEmpty())
        criterios = QStringLiteral("Todos os registros do recorte");
    // The arg calls apply only to the last text, so a percent sign in the criteria is left alone.
    // The page number assumes 200 rows a page: offset 0 is page 1 and 400 is page 3. A change of
    // page size has to be made here too.
    QString texto = criterios + QString::fromUtf8(". Limpar recorte: ícone do funil com X.") +
                    QLatin1Char('\n') +
                    QString::fromUtf8("%1 de %2 registro(s) • Página %3")
                        .arg(FDados.Detalhe.Linhas.size())
                        .arg(FDados.Detalhe.TotalLinhas)
                        .arg(f.Deslocamento / 200 + 1);
    // The total covers the whole list and not just the rows on this page, which is why the text
    // says so.
    if (FDados.Detalhe.TemTotal)
        texto += QString::fromUtf8(" • Total do detalhe (todas as páginas): ") +
                 Dinheiro(FDados.Detalhe.TotalValor);
    Paginacao->setText(texto);
    switch (s) {
        case TSecaoCentral::scVisaoGeral:
            OrientacaoDetalhe->setText(QStringLiteral(
                "Clique nos gráficos ou em Ver lista para investigar os resultados."));
            break;
        case TSecaoCentral::scVendas:
            OrientacaoDetalhe->setText(
                QStringLiteral("Clique em um dia ou vendedor para filtrar os documentos."));
            break;
        case TSecaoCentral::scProdutos:
            OrientacaoDetalhe->setText(
                QStringLiteral("Use Onde agir ou clique em um produto para investigar."));
            break;
        case TSecaoCentral::scClientes:
            OrientacaoDetalhe->setText(
                QString::fromUtf8("Clique em um cliente ou cartão para acompanhar suas compras."));
            break;
        case TSecaoCentral::scFinanceiro:
            OrientacaoDetalhe->setText(QString::fromUtf8(
                "Clique na faixa de atraso ou no cartão para listar os títulos."));
            break;
    }
    TituloDetalhe->setToolTip(QString::fromUtf8(
        "Clique no dia, na barra ou no cartão para investigar. Use Limpar recorte na barra "
        "para voltar."));
}

}  // namespace analytics
