// The exploration window's actions: their states, the drill-down and its pages, the source
// document, the preview and the files, the personal layout, the panel's blocks and closing.
#include <QCloseEvent>

#include "analytics/analyses/core/acoes_exploracao_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/textos_exploracao_analise.h"
#include "analytics/analyses/ui/exportacao_analise.h"
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"
#include "analytics/analyses/ui/frm_central_analises_relatorio.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/janelas.h"
#include "platform/ui/dialogo_arquivo.h"

namespace analytics {
namespace {

// Turns the exploration window's state into enabled or disabled actions and carries those actions
// out. AtualizarAcoes collects the state in one structure, has AcoesExploracaoAnalise judge it and
// copies the answer to the controls; the handlers for reading, layout, files and preview test that
// answer again before acting. FLeitura, non-null while a read runs, is the gate they share. A
// drill-down derives FVisaoDetalhe from the view that was run, and LerPaginaDetalhe then reads one
// page of it in a thread. FDados holds the table's result and FDetalhe the page of documents;
// export and preview choose between them by the active tab.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// One string carries two texts, split at the first bar: "Excel|Exportar tudo" gives the tooltip
// "Excel" and the status tip "Exportar tudo". Without a bar the status tip is set empty.
void Dica(QAction* a, const QString& dica) {
    a->setToolTip(dica.section(u'|', 0, 0));
    a->setStatusTip(dica.section(u'|', 1));
}

// A new tab owned by the main window; a plain window without one.
void AbrirAba(QWidget* janela) {
    if (framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal()) {
        principal->AdicionarAba(janela);
    } else {
        // There is no main window to own this one, so it has to delete itself on closing.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
}

}  // namespace

bool TfrmCentralAnalisesExploracao::AbaDetalheAtiva() const {
    return pgResultado->currentWidget() == tabDetalhe;
}

// Chave is written only when the result is true. The view's row serves directly as the index into
// FDetalhe.Chaves, so rows and keys must stay in the same order; a row beyond the keys counts as
// no document.
bool TfrmCentralAnalisesExploracao::DocumentoFocado(TChaveDocumentoAnalise& Chave) const {
    if (!AbaDetalheAtiva()) {
        return false;
    }
    const QModelIndex i = viewDetalhe->currentIndex();
    if (!i.isValid() || i.row() < 0 || i.row() >= FDetalhe.Chaves.size()) {
        return false;
    }
    Chave = FDetalhe.Chaves.at(i.row());
    return true;
}

// The actions do not follow the fields by themselves: code that changes FLeitura, the active tab,
// the result or the view has to call this afterwards, or the buttons keep describing the earlier
// state.
void TfrmCentralAnalisesExploracao::AtualizarAcoes() {
    TSituacaoExploracaoAnalise s;
    s.Lendo = FLeitura != nullptr;
    s.Permissoes = FPermissoes;
    s.Conjunto = FVisao.Definicao.Conjunto;
    s.VisaoSalva = FVisao.Id > 0;
    s.TemRepositorio = FRepositorio != nullptr;
    s.ResultadoComColunas = !FDados.Colunas.isEmpty();
    for (const TColunaResultadoAnalise& c : FDados.Colunas) {
        s.ResultadoComMedidas = s.ResultadoComMedidas || c.Medida;
    }
    s.ResultadoComLinhas = !FDados.Linhas.isEmpty();
    s.TemParametros = gridParametros->rowCount() > 0;
    // isHidden() reads the panel's own flag. isVisible() would also be false while the window
    // itself is not yet shown.
    s.PeriodoVisivel = !pnPeriodo->isHidden();
    s.PainelConfigurado = FPainelConfigurado;
    s.AbaDetalhe = AbaDetalheAtiva();
    TChaveDocumentoAnalise chave;
    s.DocumentoFocado = DocumentoFocado(chave);
    if (s.DocumentoFocado) {
        try {
            // A refusal comes as an exception. Here it merely disables the source action, without
            // a message, because this runs on each update of the state.
            VerificarOrigemPermitida(FPermissoes, FVisaoDetalhe.Definicao.Conjunto, chave);
            s.OrigemPermitida = true;
        } catch (const platform::base::EErro&) {
            s.OrigemPermitida = false;
        }
    }
    s.Deslocamento = FDetalhe.Deslocamento;
    s.LinhasPagina = static_cast<qint32>(FDetalhe.Dados.Linhas.size());
    s.TotalRegistros = FDetalhe.TotalRegistros;
    // The datasets go in block order, so that position i of the answer's Ampliar list speaks of
    // block i below.
    for (int i = 0; i < RolagemPainel->Quantidade(); ++i) {
        s.ConjuntosBlocos << RolagemPainel->Visao(i).Definicao.Conjunto;
    }
    const TAcoesExploracaoAnalise a = AcoesExploracaoAnalise(s);
    AcaoAtualizar->setEnabled(a.Atualizar);
    AcaoCancelar->setEnabled(a.Cancelar);
    AcaoFiltros->setEnabled(a.Filtros);
    AcaoExcel->setEnabled(a.Excel);
    AcaoCSV->setEnabled(a.CSV);
    AcaoPrevia->setEnabled(a.Previa);
    MenuLayout->menuAction()->setEnabled(a.MenuLayout);
    AcaoRestaurarLayout->setEnabled(a.RestaurarLayout);
    AcaoSalvarLayout->setEnabled(a.SalvarLayout);
    cbMedidaGrafico->setEnabled(a.MedidaGrafico);
    AcaoDetalhar->setEnabled(a.Detalhar);
    AcaoOrigem->setEnabled(a.Origem);
    AcaoAnterior->setEnabled(a.Anterior);
    AcaoProxima->setEnabled(a.Proxima);
    AcaoVoltar->setEnabled(a.Voltar);
    AcaoVoltar->setVisible(a.VoltarVisivel);
    edInicio->setEnabled(a.Datas);
    edFim->setEnabled(a.Datas);
    gridParametros->setEnabled(a.Parametros);
    btAplicarParametros->setEnabled(a.Parametros);
    btLimparParametros->setEnabled(a.Parametros);
    // Goes over the fixed block slots rather than the blocks in use. A slot past the end of the
    // answer is disabled, so a button left from a larger panel cannot stay active.
    for (int i = 0; i < TPainelBlocosAnalise::kBlocos; ++i) {
        RolagemPainel->Bloco(i).Ampliar->setEnabled(i < a.Ampliar.size() && a.Ampliar.at(i));
    }
    Dica(AcaoExcel, a.DicaExcel);
    Dica(AcaoCSV, a.DicaCSV);
    Dica(AcaoPrevia, a.DicaPrevia);
}

void TfrmCentralAnalisesExploracao::FecharClick() {
    framework::FecharJanelaOuAba(this);
}

void TfrmCentralAnalisesExploracao::closeEvent(QCloseEvent* evento) {
    if (FLeitura) {
        // A close during a read cancels it; the timer closes once the thread has ended.
        FFecharDepois = true;
        CancelarClick();
        // Ignoring the event keeps the window alive while the thread still runs; CancelarClick
        // asks for the stop but does not wait for it.
        evento->ignore();
        return;
    }
    FFecharOK = true;
    TfrmBasico::closeEvent(evento);
}

// A disabled QAction ignores trigger(), but a direct call to this method does not pass through it,
// hence the explicit test of the action's state.
void TfrmCentralAnalisesExploracao::DetalharClick() {
    if (!AcaoDetalhar->isEnabled() || FLeitura) {
        return;
    }
    const QModelIndex i = viewTabela->currentIndex();
    if (!i.isValid() || i.row() < 0 || i.row() >= FDados.Linhas.size()) {
        framework::TMensagemControl::ShowAviso(
            U("Detalhar análise"),
            U("Selecione uma linha da tabela para consultar seus documentos."));
        return;
    }
    try {
        // Starts from the view that was run, not from FVisao, so the documents belong to the
        // figures on screen. The selected row's cells then narrow the definition to that group.
        TVisaoAnalise v = FVisaoExecutada;
        v.Definicao = DefinicaoDetalheAnalise(FVisaoExecutada.Definicao, FDados.Colunas,
                                              FDados.Linhas.at(i.row()).Celulas);
        // Assigned once the new definition exists: if building it throws, the previous drill-down
        // keeps its own view for paging and export.
        FVisaoDetalhe = v;
        LerPaginaDetalhe(0);
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(U("Detalhar análise"), e.Mensagem());
    }
}

// Deslocamento is the zero-based offset of the page's first document. The period comes from
// FDados, so date fields edited after the run do not move the drill-down to another period.
void TfrmCentralAnalisesExploracao::LerPaginaDetalhe(qint32 Deslocamento) {
    if (FLeitura) {
        return;
    }
    FLeitura =
        new TLeituraAnalisesThread(FConexao, nullptr, FDados.Periodo, {FVisaoDetalhe}, FPermissoes);
    // Both fields must be set before start(), since the thread may read them as soon as it runs.
    FLeitura->SomenteDetalhe = true;
    FLeitura->Deslocamento = Deslocamento;
    Relogio->start();
    DefinirEstado(U("Consultando documentos do recorte..."), 38);
    // Called with FLeitura already set, so the actions are judged as during a read.
    AtualizarAcoes();
    FLeitura->start();
}

void TfrmCentralAnalisesExploracao::AnteriorClick() {
    if (AcaoAnterior->isEnabled() && !FLeitura) {
        // The step of 200 must match the size of the page read. The lower bound keeps the offset
        // from going negative: 200 gives 0, and 100 would also give 0 instead of -100.
        LerPaginaDetalhe(std::max<qint32>(0, FDetalhe.Deslocamento - 200));
    }
}

void TfrmCentralAnalisesExploracao::ProximaClick() {
    if (AcaoProxima->isEnabled() && !FLeitura) {
        // There is no upper bound here; the enabled state of AcaoProxima is what stops at the last
        // page. Of 250 documents, offset 0 leads to 200 and there the action is disabled.
        LerPaginaDetalhe(FDetalhe.Deslocamento + 200);
    }
}

void TfrmCentralAnalisesExploracao::OrigemClick() {
    TChaveDocumentoAnalise chave;
    if (!AcaoOrigem->isEnabled() || FLeitura || !DocumentoFocado(chave)) {
        return;
    }
    try {
        // The rights as they are now: one withdrawn since the window opened counts.
        const TPermissoesAnalise permissoes =
            FFontePermissoes ? FFontePermissoes() : TPermissoesAnalise();
        const QString conjunto = FVisaoDetalhe.Definicao.Conjunto;
        // Throws on refusal, so an action enabled under FPermissoes can still end in the warning
        // below. Without a source of rights, a default TPermissoesAnalise is what gets checked.
        VerificarOrigemPermitida(permissoes, conjunto, chave);
        if (framework::LimiteAbasAtingido()) {
            framework::AvisarLimiteAbas();
            return;
        }
        // The pointer owns the window until it is configured, so an exception from Configurar
        // frees it instead of leaving a half-prepared window behind.
        auto janela = std::make_unique<TfrmCentralAnalisesOrigem>(framework::JanelaPrincipal(),
                                                                  FFontePermissoes);
        janela->Configurar(FConexao, conjunto, permissoes, chave);
        // Ownership passes on to the tab or to the self-deleting window; the raw pointer is kept
        // because the first read starts after the window is opened.
        TfrmCentralAnalisesOrigem* aberta = janela.release();
        AbrirAba(aberta);
        aberta->AtualizarClick();
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Consulta da origem"), e.Mensagem());
    }
}

// Goes back one level at a time: from the documents to the table, then from an enlarged block to
// its panel. From the documents of an enlarged block it therefore takes two clicks.
void TfrmCentralAnalisesExploracao::VoltarClick() {
    if (FLeitura || !AcaoVoltar->isEnabled()) {
        return;
    }
    if (AbaDetalheAtiva()) {
        pgResultado->setCurrentWidget(tabTabela);
        // FDados is still in memory, so returning to the table needs no query.
        MostrarResultado(FDados);
        AtualizarAcoes();
        return;
    }
    if (!FPainelConfigurado) {
        return;
    }
    try {
        // The panel is configured anew from FPainel and read again; the results its blocks showed
        // before are not reused.
        Configurar(FPainel, FPermissoes, FConexao, FRepositorio);
        AtualizarClick();
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(U("Central de Análises"), e.Mensagem());
    }
}

void TfrmCentralAnalisesExploracao::AmpliarBlocoClick(int Bloco) {
    if (FLeitura || Bloco < 0 || Bloco >= RolagemPainel->Quantidade()) {
        return;
    }
    const TVisaoAnalise visao = RolagemPainel->Visao(Bloco);
    if (visao.Definicao.Conjunto.isEmpty()) {
        return;
    }
    // View, result and position are copied before Configurar, which prepares this same window for
    // another view and may replace what the panel holds.
    const TResultadoAnalise copia = RolagemPainel->Resultado(Bloco);
    const int posicao = RolagemPainel->Posicao();
    try {
        Configurar(visao, FPermissoes, FConexao, FRepositorio);
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(U("Central de Análises"), e.Mensagem());
        return;
    }
    // Stored after Configurar has succeeded, for the later return to the panel.
    FPosicaoPainel = posicao;
    // No columns means that the block has no result to take over, for instance after a cancelled
    // read. The parameters are opened and the user is asked to run the view.
    if (copia.Colunas.isEmpty()) {
        pnParametros->show();
        DefinirEstado(U("Confira os parâmetros desta visão e use Atualizar para consultar."), 38);
    } else {
        // No read ran for this view in the window, so the executed view is set by hand; drill-down
        // and export criteria depend on it.
        FVisaoExecutada = visao;
        MostrarResultado(copia);
    }
    AtualizarAcoes();
}

void TfrmCentralAnalisesExploracao::SalvarLayoutClick() {
    if (!AcaoSalvarLayout->isEnabled() || FLeitura || !FRepositorio) {
        return;
    }
    try {
        const TLayoutPessoalAnalise capturado = CapturarLayout();
        const QString texto = SalvarLayoutPessoal(*FRepositorio, FVisao.Id, capturado);
        // Memory follows the repository: if saving throws, FLayoutPessoal keeps its former value.
        FLayoutPessoal = capturado;
        FNotaLayout.clear();
        DefinirEstado(texto, 38);
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Layout pessoal"), e.Mensagem());
    }
}

void TfrmCentralAnalisesExploracao::RestaurarLayoutClick() {
    if (!AcaoRestaurarLayout->isEnabled() || FLeitura || !FRepositorio) {
        return;
    }
    try {
        const QString texto = RestaurarLayoutPessoal(*FRepositorio, FVisao.Id);
        FLayoutPessoal = TLayoutPessoalAnalise();
        FNotaLayout.clear();
        if (!FDados.Colunas.isEmpty()) {
            // Marks that the result is being shown again for a restore and not after a new read.
            FRestaurandoLayout = true;
            MostrarResultado(TResultadoAnalise(FDados));
            FRestaurandoLayout = false;
        }
        AtivarApresentacao(FVisao.Definicao.Apresentacao);
        // Set after the result is shown again, so that the confirmation is the text that remains.
        DefinirEstado(texto, 38);
        AtualizarAcoes();
    } catch (const platform::base::EErro& e) {
        // An exception while the result is shown skips the reset above; a flag left set would
        // affect later results.
        FRestaurandoLayout = false;
        framework::TMensagemControl::ShowAviso(QStringLiteral("Layout pessoal"), e.Mensagem());
    }
}

TResultadoAnalise TfrmCentralAnalisesExploracao::ResultadoExportacao() const {
    if (!AbaDetalheAtiva()) {
        return FDados;
    }
    // Works on a copy, so the added sentence does not pile up in FDetalhe with each export.
    TResultadoAnalise r = FDetalhe.Dados;
    r.Contexto += U(" Exportação somente da página atual do detalhamento.");
    return r;
}

QString TfrmCentralAnalisesExploracao::CriteriosExportacao() const {
    // The tab is tested as in ResultadoExportacao, so the criteria and the rows in a file describe
    // the same view.
    const TDefinicaoAnalise& d =
        AbaDetalheAtiva() ? FVisaoDetalhe.Definicao : FVisaoExecutada.Definicao;
    return CriteriosExportacaoAnalise(d, ResultadoExportacao());
}

// False means refused, with nothing written. A failure while writing leaves as an exception, which
// EscolherArquivo turns into a message and a direct caller must handle.
bool TfrmCentralAnalisesExploracao::Exportar(const QString& Arquivo, bool Xlsx) {
    // The right is checked again here, not only through the enabled state.
    if (FLeitura || !(Xlsx ? AcaoExcel : AcaoCSV)->isEnabled() ||
        !ExportacaoAnalisePermitida(FPermissoes, FVisao.Definicao.Conjunto)) {
        return false;
    }
    if (Xlsx) {
        ExportarXLSXAnalise(Arquivo, FVisao.Nome, CriteriosExportacao(), {}, ResultadoExportacao());
    } else {
        ExportarCSVAnalise(Arquivo, FVisao.Nome, CriteriosExportacao(), {}, ResultadoExportacao());
    }
    return true;
}

bool TfrmCentralAnalisesExploracao::ExportarExcel(const QString& Arquivo) {
    return Exportar(Arquivo, true);
}

bool TfrmCentralAnalisesExploracao::ExportarCSV(const QString& Arquivo) {
    return Exportar(Arquivo, false);
}

void TfrmCentralAnalisesExploracao::EscolherArquivo(bool Xlsx) {
    if (FLeitura || !(Xlsx ? AcaoExcel : AcaoCSV)->isEnabled() ||
        !ExportacaoAnalisePermitida(FPermissoes, FVisao.Definicao.Conjunto)) {
        return;
    }
    try {
        const QString extensao = Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
        QString arquivo =
            platform::ui::EscolherArquivoParaSalvar(this, windowTitle(), FVisao.Nome + extensao,
                                                    Xlsx ? QStringLiteral("Planilha Excel (*.xlsx)")
                                                         : QStringLiteral("Arquivo CSV (*.csv)"));
        // An empty name means that the dialog was cancelled, which ends quietly.
        if (arquivo.isEmpty()) {
            return;
        }
        // "ranking" becomes "ranking.csv", "RANKING.CSV" stays as it is, and "ranking.txt" becomes
        // "ranking.txt.csv".
        if (!arquivo.endsWith(extensao, Qt::CaseInsensitive)) {
            arquivo += extensao;
        }
        Exportar(arquivo, Xlsx);
    } catch (...) {
        framework::TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

void TfrmCentralAnalisesExploracao::ExcelClick() {
    EscolherArquivo(true);
}

void TfrmCentralAnalisesExploracao::CSVClick() {
    EscolherArquivo(false);
}

// Previewing requires the right to see the dataset, not the right to export it; the latter is
// passed to the report window as a flag.
void TfrmCentralAnalisesExploracao::PreviaClick() {
    if (FLeitura || !AcaoPrevia->isEnabled() ||
        !VisaoAnalisePermitida(FPermissoes, FVisao.Definicao.Conjunto)) {
        return;
    }
    try {
        if (framework::LimiteAbasAtingido()) {
            framework::AvisarLimiteAbas();
            return;
        }
        auto janela = std::make_unique<TfrmCentralAnalisesRelatorio>(framework::JanelaPrincipal());
        janela->Configurar(FVisao.Nome, CriteriosExportacao(),
                           ExportacaoAnalisePermitida(FPermissoes, FVisao.Definicao.Conjunto),
                           ResultadoExportacao());
        AbrirAba(janela.release());
    } catch (...) {
        framework::TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

}  // namespace analytics
