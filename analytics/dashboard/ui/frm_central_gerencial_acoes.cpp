// The dashboard window's actions: the bar "Ações" and every click that narrows a filter,
// switches sections, opens another window or starts an export.
#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/ui/frm_central_gerencial.h"
#include "analytics/dashboard/ui/frm_central_gerencial_resumo.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "finance/payables/ui/frm_conta_p_manutencao.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/ui/editor_data.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "products/reports/ui/frm_rel_curva_abc.h"
#include "products/reports/ui/frm_rel_produtos.h"
#include "purchasing/quotations/ui/frm_sugestao_compra.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>

namespace analytics {

namespace {

const QString kTituloCentral = QStringLiteral("Central Gerencial");

// A cell's text: the text of a text column, else its number.
QString TextoCelula(const TDetalheCentral& d, const TLinhaCentral& l, int n) {
    // Both lists are checked because a row may hold fewer cells than there are columns; an index
    // past either end gives an empty string instead of an out-of-range read.
    if (n >= l.Celulas.size() || n >= d.Colunas.size())
        return {};
    const TCelulaCentral& c = l.Celulas[n];
    if (d.Colunas[n].Formato == TFormatoMedidaCentral::fmTexto)
        return c.Texto;
    // The fraction is cut, not rounded, and no exponent is used: 1234.9 becomes "1234".
    return QString::number(c.Numero.Truncate(0).ToDouble(), 'f', 0);
}

// A cell truncated to a whole number.
qint64 InteiroCelula(const TDetalheCentral& d, const TLinhaCentral& l, int n) {
    // A missing cell reads as 0, the same result as text that is not a number, so callers cannot
    // tell the two apart.
    if (n >= l.Celulas.size() || n >= d.Colunas.size())
        return 0;
    const TCelulaCentral& c = l.Celulas[n];
    // Codes may also arrive in a text column. What follows the first point is dropped before the
    // conversion, so " 57.00 " gives 57; toLongLong gives 0 for text it cannot convert.
    if (d.Colunas[n].Formato == TFormatoMedidaCentral::fmTexto)
        return c.Texto.trimmed().section(QLatin1Char('.'), 0, 0).toLongLong();
    return qint64(c.Numero.Truncate(0).ToDouble());
}

// Frees a window that was opened as a tab or on its own.
void Liberar(QWidget* janela) {
    // A window shown as a tab sits inside a QMdiSubWindow, and deleting that frame deletes the
    // window with it. Deleting just the inner window would leave an empty tab frame behind. A
    // window without such a parent is deleted directly.
    if (auto* aba = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        delete aba;
    else
        delete janela;
}

}  // namespace

// The common last step of the drill-down clicks. Callers store the new filter in FFiltros before
// calling, because selecting the section starts the read. An entry of FSecoes and its tab share
// the same index.
void TfrmCentralGerencial::SelecionarSecao(TSecaoCentral Secao) {
    const int indice = int(FSecoes.indexOf(Secao));
    // indexOf gives -1 for a section the user has no tab for; nothing is then selected or read.
    if (indice < 0)
        return;
    // Setting a QTabBar to the index it already has emits no change signal, so a drill-down inside
    // the current section has to ask for the read itself.
    if (indice == SecoesAbas->currentIndex())
        AtualizarClick();
    else
        SecoesAbas->setCurrentIndex(indice);  // its change event reads
}

// Maps the grid's current row straight to the same index in FDados.Detalhe.Linhas, so the view
// must keep the order of that list. The pointer goes into FDados and must not be kept once a new
// page replaces it. No current row (-1) or a row past the end gives null.
const TLinhaCentral* TfrmCentralGerencial::LinhaFocada() const {
    const int linha = Detalhes->currentIndex().row();
    if (linha < 0 || linha >= FDados.Detalhe.Linhas.size())
        return nullptr;
    return &FDados.Detalhe.Linhas[linha];
}

// Switches the sales section to one of three movement kinds and goes there, from whichever section
// is showing. The right to sales is needed for each kind; returns and cancellations also need
// their own right. AlertaClick relies on this method for those checks.
void TfrmCentralGerencial::ModalidadeClick(int Tag) {
    if (EmLeitura() || !SecaoPermitida(FPermissoes.Consultar, TSecaoCentral::scVendas))
        return;
    // The clamp keeps the cast inside the three known values: a tag of 7 becomes 2, and -1 becomes
    // 0.
    const auto modo = TModalidadeCentral(std::clamp(Tag, 0, 2));
    if (modo == TModalidadeCentral::mcDevolucoes && !FPermissoes.ConsultarDevolucoes)
        return;
    if (modo == TModalidadeCentral::mcCancelamentos && !FPermissoes.ConsultarCancelamentos)
        return;
    TFiltroCentral& f = FFiltros[int(TSecaoCentral::scVendas)];
    f.Modalidade = modo;
    // Documento at 0 means the list of documents, not the items of one. An opened document or a
    // chosen day belongs to the previous kind of movement, so both go before the switch.
    f.Documento = 0;
    f.Origem.clear();
    f.Dia = QDate();
    SelecionarSecao(TSecaoCentral::scVendas);
}

void TfrmCentralGerencial::LimparClick() {
    if (EmLeitura() || !SecaoDisponivel())
        return;
    // Undoes the drill-down of the current section; the other sections keep their filters. Here -1
    // stands for no selection in the code fields, while 0 does so for Documento and Serie.
    // Periodo, Modalidade, RankingProduto and DiasInatividade are not touched by these lines.
    TFiltroCentral& f = FFiltros[int(SecaoAtual())];
    f.Dia = QDate();
    f.Vendedor = f.Departamento = f.Marca = f.GrupoCliente = f.Produto = f.Cliente = -1;
    f.Recorte.clear();
    f.Origem.clear();
    f.Documento = 0;
    f.Serie = 0;
    AtualizarClick();
}

void TfrmCentralGerencial::AnteriorClick() {
    if (EmLeitura() || !SecaoDisponivel())
        return;
    TFiltroCentral& f = FFiltros[int(SecaoAtual())];
    // Pages are 200 rows apart and the offset stops at the first row: 400 goes to 200, then to 0,
    // and stays there. The read is started directly, not through AtualizarClick as the filter
    // clicks do.
    f.Deslocamento = std::max(0, f.Deslocamento - 200);
    IniciarLeitura();
}

void TfrmCentralGerencial::ProximaClick() {
    if (EmLeitura() || !SecaoDisponivel())
        return;
    // The step must equal the one in AnteriorClick, or going forward and back would not return to
    // the same rows.
    FFiltros[int(SecaoAtual())].Deslocamento += 200;
    IniciarLeitura();
}

void TfrmCentralGerencial::RankingClick(int Tag) {
    if (EmLeitura() || !SecaoDisponivel() || SecaoAtual() != TSecaoCentral::scProdutos)
        return;
    // Tag 1 ranks by quantity; any other tag ranks by value.
    FFiltros[int(TSecaoCentral::scProdutos)].RankingProduto =
        Tag == 1 ? TRankingProdutoCentral::rpQuantidade : TRankingProdutoCentral::rpValor;
    AtualizarClick();
}

void TfrmCentralGerencial::InatividadeClick(int Tag) {
    if (EmLeitura() || !SecaoDisponivel())
        return;
    const TSecaoCentral s = SecaoAtual();
    // Products and customers are the two sections that take an inactivity span. Each keeps its
    // own, as the value goes into the filter of the section showing.
    if (s != TSecaoCentral::scProdutos && s != TSecaoCentral::scClientes)
        return;
    FFiltros[int(s)].DiasInatividade = DiasInatividadeCentral(Tag);
    AtualizarClick();
}

void TfrmCentralGerencial::CartaoClick(int Tag) {
    if (!FTemDados || EmLeitura())
        return;
    // Works on a copy because the card may lead to another section: the current section's filter
    // then stays as it was, and the prepared one replaces the whole filter of the destination. It
    // has to be stored before SelecionarSecao, which starts the read.
    TFiltroCentral copia = FFiltros[int(SecaoAtual())];
    const TSecaoCentral destino = PrepararDetalheIndicador(FPermissoes, SecaoAtual(), Tag, copia);
    FFiltros[int(destino)] = copia;
    SelecionarSecao(destino);
}

// Turns a chart point into a filter on the same section. The point's Chave is read as a day, a
// code or a Recorte, depending on the section and on which of the two charts was clicked. Pairs
// with no drill-down, such as the main chart of the financial section, return false and start no
// read.
bool TfrmCentralGerencial::GraficoClick(bool Complementar, int Indice) {
    if (!FTemDados || EmLeitura())
        return false;
    const TGraficoCentral& g = Complementar ? FDados.Complementar : FDados.Principal;
    if (Indice < 0 || Indice >= g.Pontos.size())
        return false;
    const QString chave = g.Pontos[Indice].Chave;
    const TSecaoCentral s = SecaoAtual();
    TFiltroCentral& f = FFiltros[int(s)];
    // The order of the tests matters for the complementary sales chart: with mcVendas its keys are
    // sellers, and the later test without a Modalidade takes the remaining kinds, where the keys
    // are products.
    if (!Complementar && (s == TSecaoCentral::scVisaoGeral || s == TSecaoCentral::scVendas))
        f.Dia = QDate::fromString(chave, QStringLiteral("yyyy-MM-dd"));
    else if (Complementar && s == TSecaoCentral::scVisaoGeral)
        f.Departamento = chave.toInt();
    else if (Complementar && s == TSecaoCentral::scVendas &&
             f.Modalidade == TModalidadeCentral::mcVendas)
        f.Vendedor = chave.toInt();
    else if (Complementar && s == TSecaoCentral::scVendas)
        f.Produto = chave.toInt();
    else if (!Complementar && s == TSecaoCentral::scProdutos)
        f.Produto = chave.toInt();
    else if (Complementar && s == TSecaoCentral::scProdutos)
        f.Recorte = chave;
    else if (!Complementar && s == TSecaoCentral::scClientes)
        f.Cliente = chave.toInt();
    else if (Complementar && s == TSecaoCentral::scFinanceiro)
        f.Recorte = QStringLiteral("ATRASO") + chave;
    else
        return false;
    // Reached just by the branches that changed the filter, so an unhandled click costs no read.
    AtualizarClick();
    return true;
}

void TfrmCentralGerencial::AlertaClick(int Tag) {
    if (!FTemDados || EmLeitura())
        return;
    // In the sales section the alert buttons stand for the entries of ResumosMovimentos, so the
    // tag indexes that list instead of Alertas. The test uses the section of the page on display,
    // since the tag refers to its rows.
    if (FDados.Secao == TSecaoCentral::scVendas) {
        if (Tag < 0 || Tag >= FDados.ResumosMovimentos.size())
            return;
        const TResumoMovimentoCentral& r = FDados.ResumosMovimentos[Tag];
        TFiltroCentral& f = FFiltros[int(TSecaoCentral::scVendas)];
        // The summary covers a kind of movement as a whole, so product, customer and Recorte are
        // dropped and paging restarts. ModalidadeClick then clears the document and the day, sets
        // the kind and reads.
        f.Produto = -1;
        f.Cliente = -1;
        f.Recorte.clear();
        f.Deslocamento = 0;
        ModalidadeClick(r.Modalidade == TModalidadeCentral::mcDevolucoes ? 1 : 2);
        return;
    }
    if (Tag < 0 || Tag >= FDados.Alertas.size())
        return;
    const TAlertaCentral& a = FDados.Alertas[Tag];
    if (!SecaoPermitida(FPermissoes.Consultar, a.Secao))
        return;
    TFiltroCentral& f = FFiltros[int(a.Secao)];
    f.Recorte = a.Recorte;
    // The department chosen in the general view goes along to the alert's section, so the list
    // opened there is narrowed to the same department.
    f.Departamento = FFiltros[int(TSecaoCentral::scVisaoGeral)].Departamento;
    SelecionarSecao(a.Secao);
}

void TfrmCentralGerencial::AcaoProdutoClick(int Tag) {
    // The tag indexes the array of three below, so the 0 to 2 range must be checked before it is
    // used.
    if (!FTemDados || EmLeitura() || SecaoAtual() != TSecaoCentral::scProdutos || Tag < 0 ||
        Tag > 2)
        return;
    const QString recortes[3] = {QStringLiteral("BAIXO"), QStringLiteral("PARADO"),
                                 QStringLiteral("VENCE")};
    TFiltroCentral& f = FFiltros[int(TSecaoCentral::scProdutos)];
    f.Recorte = recortes[Tag];
    // A narrower list can be shorter than the current offset: at 400 with 50 matching rows the
    // page would come back empty.
    f.Deslocamento = 0;
    AtualizarClick();
}

// Opens what the focused row stands for, in one of three ways: a document in the sales list shows
// its items, a financial row opens the maintenance window at that title, and any other row leads
// to the sales history of its product or customer.
void TfrmCentralGerencial::AbrirClick() {
    if (!FTemDados || EmLeitura())
        return;
    const TLinhaCentral* linha = LinhaFocada();
    if (!linha)
        return;
    const TDetalheCentral& d = FDados.Detalhe;
    const TSecaoCentral s = SecaoAtual();
    TFiltroCentral& vendas = FFiltros[int(TSecaoCentral::scVendas)];
    // With no document open, the first three cells of a sales row are origin, series and number.
    // Storing them and reading again brings that document's items; Documento is then no longer 0,
    // so the next opening falls through to the product history below.
    if (s == TSecaoCentral::scVendas && vendas.Documento == 0) {
        vendas.Origem = TextoCelula(d, *linha, 0);
        vendas.Serie = int(InteiroCelula(d, *linha, 1));
        vendas.Documento = InteiroCelula(d, *linha, 2);
        AtualizarClick();
        return;
    }
    if (s == TSecaoCentral::scFinanceiro) {
        if (!framework::SessaoIniciada() || framework::UsuarioSessao().Codigo() <= 0)
            throw EOperacaoCentral(
                QString::fromUtf8("A consulta do título exige uma sessão de usuário ativa."));
        // The text in column 1 decides both the window and the menu item whose rights apply;
        // column 0 holds the title's code.
        const bool receber = TextoCelula(d, *linha, 1) == QLatin1String("Receber");
        const qint64 codigo = InteiroCelula(d, *linha, 0);
        // The user's own rights on the list, never more than its menu item gives.
        framework::TPermissoesCadastroSimples direitos;
        bool exportar = false;
        if (!framework::PermissoesMenuUsuario(
                receber ? finance::kMenuContasReceber : QStringLiteral("btnFinPagar"), direitos,
                exportar))
            return;
        framework::TfrmBasicaManutencao* janela = nullptr;
        if (receber)
            janela =
                finance::TfrmContaRManutencao::AbrirNoTitulo(FDono, direitos, exportar, codigo);
        else
            janela =
                finance::TfrmContaPManutencao::AbrirNoTitulo(FDono, direitos, exportar, codigo);
        if (!janela)
            return;
        try {
            const QString chave =
                receber ? QStringLiteral("REC_IDRECEBER") : QStringLiteral("PAG_IDPAGAR");
            // The window opens on its own initial selection, which may not contain the title.
            // Active and IsEmpty are tested first, so Value is read just when there is a current
            // record. If its code differs, the window stays open and the user is told to filter.
            const bool posicionado = janela->Lista.Active() && !janela->Lista.IsEmpty() &&
                                     janela->Lista.Value(chave).toLongLong() == codigo;
            if (!posicionado)
                framework::TMensagemControl::ShowInformacao(
                    QStringLiteral("Consulta do título"),
                    QString::fromUtf8("O título não está no recorte inicial da manutenção. Use os "
                                      "filtros para consultar o código selecionado."));
        } catch (...) {
            // A failure while checking the position must not leave a half-prepared window open;
            // the bare throw passes the same exception on.
            Liberar(janela);
            throw;
        }
        return;
    }
    // The sales history of the row's product or customer.
    TFiltroCentral copia = FFiltros[int(s)];
    // The copy carries the period and remaining filters of the section the user came from, while
    // the fields that would narrow the sales list to one document, day or Recorte are reset.
    copia.Modalidade = TModalidadeCentral::mcVendas;
    copia.Documento = 0;
    copia.Serie = 0;
    copia.Origem.clear();
    copia.Recorte.clear();
    copia.Dia = QDate();
    // Column 0 holds a customer code in the customers section and a product code in the others
    // that get here. The opposite field is set to -1 so that an earlier selection does not narrow
    // the history further.
    if (s == TSecaoCentral::scClientes) {
        copia.Cliente = int(InteiroCelula(d, *linha, 0));
        copia.Produto = -1;
    } else {
        copia.Produto = int(InteiroCelula(d, *linha, 0));
        copia.Cliente = -1;
    }
    // Checked before the sales filter is overwritten, so a refused user's stored filter stays
    // unchanged.
    if (!SecaoPermitida(FPermissoes.Consultar, TSecaoCentral::scVendas)) {
        framework::TMensagemControl::ShowAviso(
            kTituloCentral, QString::fromUtf8("Você não tem acesso ao detalhamento de vendas."));
        return;
    }
    vendas = copia;
    SelecionarSecao(TSecaoCentral::scVendas);
}

void TfrmCentralGerencial::CadastroClick() {
    if (!FTemDados || EmLeitura())
        return;
    const TSecaoCentral s = SecaoAtual();
    if (s != TSecaoCentral::scVisaoGeral && s != TSecaoCentral::scProdutos &&
        s != TSecaoCentral::scClientes)
        return;
    const TLinhaCentral* linha = LinhaFocada();
    if (!linha)
        return;
    const bool clientes = s == TSecaoCentral::scClientes;
    framework::TPermissoesCadastroSimples direitos;
    bool exportar = false;
    if (!framework::PermissoesMenuUsuario(
            clientes ? QStringLiteral("btnCadCliente") : QStringLiteral("btnCadProduto"), direitos,
            exportar))
        return;
    // Seeing the menu item is not enough: the record form needs the edit right, and without it the
    // user gets a message instead of the form.
    if (!direitos.Contem(framework::TAcaoCadastroSimples::csEditar)) {
        framework::TMensagemControl::ShowAviso(
            QStringLiteral("Abrir cadastro"),
            QString::fromUtf8("O acesso à ficha exige a permissão de edição do cadastro. O "
                              "histórico de vendas permanece disponível."));
        return;
    }
    const int codigo = int(InteiroCelula(FDados.Detalhe, *linha, 0));
    if (clientes)
        registrations::TfrmClienteManutencao::AbrirPeloSeletor(FDono, codigo);
    else
        products::TfrmProdutoManutencao::AbrirPeloSeletor(FDono, codigo);
}

void TfrmCentralGerencial::RelatorioProdutoClick(QAction* Item) {
    if (EmLeitura() || !SecaoDisponivel() || SecaoAtual() != TSecaoCentral::scProdutos || !Item)
        return;
    using framework::TfrmBasicaRelatorioAba;
    // Copied by value, so the dates handed to the report do not depend on later changes to the
    // section's filter.
    const TPeriodoCentral periodo = FFiltros[int(TSecaoCentral::scProdutos)].Periodo;
    if (Item == AcaoABC) {
        TfrmBasicaRelatorioAba::AbrirPeloMenu<products::TfrmRelCurvaABC>(
            FDono, framework::UsuarioSessao(), QStringLiteral("btnRelGerCurvaABC"),
            [periodo](products::TfrmRelCurvaABC& r) {
                // setChecked emits no clicked signal, so AlterarModo is called explicitly to bring
                // the form in line with the date option before the dates are filled in.
                r.rbData->setChecked(true);
                r.AlterarModo();
                r.edDataInicio->DefinirData(periodo.Inicio);
                r.edDataFim->DefinirData(periodo.Fim);
            });
    } else if (Item == AcaoSugestao || Item == AcaoSugestaoBarra) {
        TfrmBasicaRelatorioAba::AbrirPeloMenu<purchasing::TfrmSugestaoCompra>(
            FDono, framework::UsuarioSessao(), QStringLiteral("btnRelSugestaoCompra"));
    } else if (Item == AcaoVencimentos) {
        TfrmBasicaRelatorioAba::AbrirPeloMenu<products::TfrmRelProdutoVencimento>(
            FDono, framework::UsuarioSessao(), QStringLiteral("btnRelVencimentoProduto"),
            [](products::TfrmRelProdutoVencimento& r) {
                // Today is read once, so both ends come from the same day even around midnight;
                // the range runs from today to 30 days ahead.
                const QDate hoje = QDate::currentDate();
                r.edDataInicial->DefinirData(hoje);
                r.edDataFinal->DefinirData(hoje.addDays(30));
            });
    }
}

void TfrmCentralGerencial::ExcelClick() {
    if (!FTemDados || EmLeitura() || !PodeExportarSecaoAtual())
        return;
    SalvarArquivo->setNameFilter(QStringLiteral("Planilha Excel (*.xlsx)"));
    SalvarArquivo->setDefaultSuffix(QStringLiteral("xlsx"));
    SalvarArquivo->selectFile(QStringLiteral("CentralGerencial.xlsx"));
    if (SalvarArquivo->exec() != QDialog::Accepted)
        return;
    const QString arquivo = SalvarArquivo->selectedFiles().value(0);
    if (arquivo.isEmpty())
        return;
    // The grid holds one page, so an export reads the section again with the full detail from the
    // first row. The flags go into a copy, which leaves the section's own filter and page position
    // as they were.
    const TSecaoCentral s = SecaoAtual();
    TFiltroCentral copia = FFiltros[int(s)];
    copia.DetalheCompleto = true;
    copia.Deslocamento = 0;
    // The file name is stored before the thread starts, so it is already there when the read ends.
    // Clearing FTemDados makes the card, chart, alert and opening clicks return at once in the
    // meantime.
    FArquivoExportacao = arquivo;
    FTemDados = false;
    IniciarThread(copia, s);
    Estado->setText(QStringLiteral("Consultando todos os registros para exportar..."));
    AtualizarAcoes();
}

void TfrmCentralGerencial::PDFClick() {
    if (!FTemDados || EmLeitura() || !PodeExportarSecaoAtual())
        return;
    try {
        // Tested before the window is created, so reaching the tab limit leaves nothing to free.
        framework::VerificarLimiteAbas();
    } catch (const framework::EAbort&) {
        return;  // the limit's message was shown; nothing opens
    }
    auto* resumo = new TfrmCentralGerencialResumo(FDono);
    try {
        // The summary is built from the page already in memory, without a new read, and is filled
        // before it is shown.
        resumo->Configurar(FDados, FFiltros[int(SecaoAtual())], true);
        if (framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal()) {
            principal->AdicionarAba(resumo);
        } else {
            // Without a main window there is no tab to own its lifetime, and closing a plain
            // widget merely hides it; this attribute makes closing delete it.
            resumo->setAttribute(Qt::WA_DeleteOnClose);
            resumo->show();
        }
    } catch (...) {
        // The failure may come before or after the window became a tab, and Liberar handles both
        // cases.
        Liberar(resumo);
        throw;
    }
}

}  // namespace analytics
