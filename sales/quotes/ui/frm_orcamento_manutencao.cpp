/*
 * Lists the stored quotes in batches and runs the actions on the one in focus: edit, cancel,
 * export, print and create a service order. AplicarFiltros checks the fields and keeps them in
 * FFiltros; Recarregar and CarregarLote read from there, so later batches follow the same filters
 * as the first. Reloads, focus changes and the opening or closing of the editor lead to
 * AtualizarAcoes, which sets the buttons that the click methods test again. Errors from the
 * actions end in one handler set up by the constructor. A small dialog asks for the mechanic of
 * the service order.
 */
#include "sales/quotes/ui/frm_orcamento_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/quotes/store/operacoes_orcamento_firedac.h"
#include "sales/quotes/ui/frm_orcamento_cadastro.h"
#include "sales/quotes/ui/frm_orcamento_imprimir.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace sales {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

// Replacement for the print tab, shared by all instances. It is built at the first use, and while
// it is empty the normal tab opens.
std::function<void(int)>& Impressao() {
    static std::function<void(int)> f;
    return f;
}
// Replacement for the service order dialog. It receives the quote's code and plate and returns
// true when the list should be read again.
std::function<bool(int, const QString&)>& GeracaoOS() {
    static std::function<bool(int, const QString&)> f;
    return f;
}

// The rows of a table as CODIGO/DESCRICAO for a lookup.
platform::db::MemoryTable ComoLookup(const platform::db::MemoryTable& t, const char* chave,
                                     const std::function<QString(int)>& Texto) {
    platform::db::MemoryTable r;
    platform::db::MemoryField c;
    c.name = QStringLiteral("CODIGO");
    r.AddField(c);
    c.name = QStringLiteral("DESCRICAO");
    r.AddField(c);
    r.Open();
    // Texto receives the row number and not the row, so the caller's function must read the same
    // table that is passed as t.
    for (int n = 0; n < t.RecordCount(); ++n)
        r.Append({t.ValueAt(n, t.FieldIndex(QLatin1String(chave))), Texto(n)});
    return r;
}

// Used by the print button and after a save, so a replacement set by DefinirImpressao takes effect
// in both.
void Imprimir(int Codigo) {
    if (Impressao())
        Impressao()(Codigo);
    else
        TfrmOrcamentoImprimir::Exibir(Codigo);
}

}  // namespace

// An empty function brings the normal print tab back.
void TfrmOrcamentoManutencao::DefinirImpressao(std::function<void(int)> Imprimir) {
    Impressao() = std::move(Imprimir);
}
void TfrmOrcamentoManutencao::DefinirGeracaoOS(std::function<bool(int, const QString&)> Gerar) {
    GeracaoOS() = std::move(Gerar);
}

// Builds the columns, filters and actions but reads no data; that waits for Abrir, when the
// permissions are known.
TfrmOrcamentoManutencao::TfrmOrcamentoManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOrcamentoManutencao"));
    setWindowTitle(QString::fromUtf8("Orçamentos"));
    gridDados->DefinirColunas({{"ORC_IDORCAMENTO", QString::fromUtf8("Código"), 70},
                               {"SITUACAO", QString::fromUtf8("Situação"), 85},
                               {"ORC_USUNOME", QStringLiteral("Vendedor"), 130},
                               {"ORC_DTCADASTRO", QStringLiteral("Cadastro"), 85},
                               {"ORC_DTVALIDADE", QStringLiteral("Validade"), 85},
                               {"ORC_VLRPRODUTO", QStringLiteral("Produtos"), 90},
                               {"ORC_VLRDESCONTO", QStringLiteral("Desconto"), 90},
                               {"ORC_VLRTOTAL", QStringLiteral("Total"), 90},
                               {"ORC_CLINOME", QStringLiteral("Cliente"), 260}});
    // Several rows can be marked, so the actions meant for one quote have to check the number
    // selected themselves.
    DefinirSelecaoMultipla(true);

    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroOrcamento"));
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    cbTipoPeriodo = new QComboBox(filtro);
    cbTipoPeriodo->setObjectName(QStringLiteral("cbTipoPeriodo"));
    // The position carries the meaning: index 1 filters by validity, index 0 by registration date.
    cbTipoPeriodo->addItems({QStringLiteral("Cadastro"), QStringLiteral("Validade")});
    edInicio = new platform::ui::TEditorData(filtro);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(filtro);
    edFim->setObjectName(QStringLiteral("edFim"));
    grade->addWidget(cbTipoPeriodo, 0, 0);
    grade->addWidget(edInicio, 0, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 0, 2);
    grade->addWidget(edFim, 0, 3);
    cbCliente = new registrations::TLookupCodigo(filtro);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(320);
    grade->addWidget(new QLabel(QStringLiteral("Cliente :"), filtro), 1, 0);
    grade->addWidget(cbCliente, 1, 1, 1, 3);
    cbPlaca = new QComboBox(filtro);
    cbPlaca->setObjectName(QStringLiteral("cbPlaca"));
    cbPlaca->setMinimumWidth(320);
    grade->addWidget(new QLabel(QStringLiteral("Placa :"), filtro), 2, 0);
    grade->addWidget(cbPlaca, 2, 1, 1, 3);
    // Placed first, above what the base form already put in the panel.
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);

    // The actions start disabled, as no quote is in focus yet; AtualizarAcoes enables them. The
    // tooltip repeats the caption and the longer hint goes to the status bar.
    const auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setStatusTip(dica);
        a->setEnabled(false);
        BarraFerramenta->addAction(a);
        return a;
    };
    cad_Imprimir = acao("cad_Imprimir", QStringLiteral("Imprimir"),
                        QString::fromUtf8("Imprime o orçamento selecionado."));
    cad_Imprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    cad_ExportarNota =
        acao("cad_ExportarNota", QStringLiteral("Exportar para nota fiscal"),
             QString::fromUtf8("Gera uma nota fiscal de saída com o orçamento selecionado."));
    cad_ExportarPedido = acao("cad_ExportarPedido", QStringLiteral("Exportar para pedido"),
                              QString::fromUtf8("Gera um pedido com o orçamento selecionado."));
    cad_GerarOS =
        acao("cad_GerarOS", QString::fromUtf8("Gerar Ordem de Serviço"),
             QString::fromUtf8("Gera uma ordem de serviço com o cliente e o carro do orçamento."));

    // An exception must not pass through a Qt signal, so each action runs inside this wrapper,
    // which shows the error instead. That is why the click methods can simply throw.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    // The wrapper is a local variable, so the slots take a copy of it; a reference would be dead
    // once the constructor ends.
    connect(cad_Novo, &QAction::triggered, this, [=, this] { executar([this] { NovoClick(); }); });
    connect(cad_Editar, &QAction::triggered, this,
            [=, this] { executar([this] { EditarClick(); }); });
    connect(cad_Excluir, &QAction::triggered, this,
            [=, this] { executar([this] { CancelarClick(); }); });
    connect(cad_Atualizar, &QAction::triggered, this, [=, this] {
        executar([this] {
            if (TMensagemControl::ShowConfirmacaoComTitulo(
                    QStringLiteral("Atualizar"), QStringLiteral("Deseja atualizar os dados?"),
                    framework::MB_DEFBUTTON2) == framework::mrYes)
                Recarregar();
        });
    });
    connect(cad_Imprimir, &QAction::triggered, this,
            [=, this] { executar([this] { ImprimirClick(); }); });
    connect(cad_ExportarNota, &QAction::triggered, this,
            [=, this] { executar([this] { ExportarClick(true); }); });
    connect(cad_ExportarPedido, &QAction::triggered, this,
            [=, this] { executar([this] { ExportarClick(false); }); });
    connect(cad_GerarOS, &QAction::triggered, this,
            [=, this] { executar([this] { GerarOSClick(); }); });
    // During a reload the focus moves while the list is being replaced. Those signals are ignored,
    // and Recarregar updates the actions once at the end.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FAtualizando)
            AtualizarAcoes();
    });
}

TfrmOrcamentoManutencao::~TfrmOrcamentoManutencao() = default;

// The permissions go to the base first, because FormCreate already loads the list and sets the
// buttons from them.
void TfrmOrcamentoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                    bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QString::fromUtf8("Orçamentos"), PodeExportar);
    FormCreate();
}

// The lookups, the search and the batch callbacks are set before the last step, AplicarFiltros,
// which does the first read and relies on them.
void TfrmOrcamentoManutencao::FormCreate() {
    CarregarFiltrosOrcamento(ClientesFiltro, VeiculosFiltro, FDefinicao);
    cbCliente->Carregar(ComoLookup(ClientesFiltro, "CLI_IDCLIENTE", [this](int n) {
        const auto v = [&](const char* c) {
            return ClientesFiltro.ValueAt(n, ClientesFiltro.FieldIndex(QLatin1String(c)))
                .toString();
        };
        // Customer 5 appears as "000005 - ". The four texts go into a single arg call, so a
        // percent sign followed by a digit inside a name is not taken for a placeholder.
        return QStringLiteral("%1 - %2 (%3) %4 %5")
            .arg(v("CLI_IDCLIENTE").toInt(), 6, 10, QLatin1Char('0'))
            .arg(v("CLI_RAZAOSOCIAL"), v("CLI_SITUACAO"), v("CLI_CNPJCPF"), v("CLI_ENDERECO"));
    }));
    cbPlaca->clear();
    // The blank first entry stands for no plate filter, and other methods go back to index 0 for
    // that meaning.
    cbPlaca->addItem(QString(), QString());
    // The user sees the CARRO text, while the filter uses the plate kept as the data of the entry.
    for (int n = 0; n < VeiculosFiltro.RecordCount(); ++n)
        cbPlaca->addItem(
            VeiculosFiltro.ValueAt(n, VeiculosFiltro.FieldIndex(QStringLiteral("CARRO")))
                .toString(),
            VeiculosFiltro.ValueAt(n, VeiculosFiltro.FieldIndex(QStringLiteral("PLACA"))));
    // The code must match as a whole number; for customer and plate a part of the text is enough.
    ConfigurarBusca(
        QStringLiteral("Buscar pelo código, cliente ou placa"),
        {framework::TCampoBusca::Criar(QStringLiteral("ORC_IDORCAMENTO"),
                                       QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("ORC_CLINOME"), QStringLiteral("Cliente"),
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("ORC_PLACA"), QStringLiteral("Placa"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    // The first callback appends the next batch and tells whether more remain. The second reads
    // the whole list in one go.
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("ORC_IDORCAMENTO"), [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(false, true); });
    const QDate hoje = QDate::currentDate();
    cbTipoPeriodo->setCurrentIndex(0);
    edFim->DefinirData(hoje);
    // With both ends counted this makes 30 days: up to 30 April it starts on 1 April.
    edInicio->DefinirData(hoje.addDays(-29));
    AplicarFiltros();
}

// The values are gathered in a local copy and checked before FFiltros changes. If the check
// throws, the list and its filters stay as they were and still match each other.
void TfrmOrcamentoManutencao::AplicarFiltros() {
    TFiltrosManutencaoOrcamento f;
    f.Cliente = cbCliente->CodigoInteiro();
    f.Placa = cbPlaca->currentData().toString().trimmed();
    f.Inicio = edInicio->Data();
    f.Fim = edFim->Data();
    f.PelaValidade = cbTipoPeriodo->currentIndex() == 1;
    ValidarFiltrosOrcamento(f);
    FFiltros = f;
    Recarregar();
    // The applied period is shown only when both ends are given; one that is open on a side has no
    // such range.
    if (f.Inicio.isValid() && f.Fim.isValid())
        IndicarPeriodoAplicado(f.Inicio, f.Fim);
}

// Applying the period also applies the customer and the plate as they stand on the screen, since
// all filters go together.
void TfrmOrcamentoManutencao::AplicarPeriodo() {
    AplicarFiltros();
}

// The reverse of AplicarFiltros: the fields are set back from the filters in force, so a period
// typed but not applied is dropped.
void TfrmOrcamentoManutencao::ExibirPeriodoAplicado() {
    cbTipoPeriodo->setCurrentIndex(FFiltros.PelaValidade ? 1 : 0);
    edInicio->DefinirData(FFiltros.Inicio);
    edFim->DefinirData(FFiltros.Fim);
    if (FFiltros.Cliente > 0)
        cbCliente->Selecionar(FFiltros.Cliente);
    if (!FFiltros.Placa.isEmpty()) {
        const int n = cbPlaca->findData(FFiltros.Placa);
        // A plate that is no longer in the list falls back to the blank entry.
        cbPlaca->setCurrentIndex(n < 0 ? 0 : n);
    }
}

bool TfrmOrcamentoManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The list is read for the filters already.
    return true;
}

// The fields of this tab are cleared before the base version runs, so whatever it does next finds
// them empty.
void TfrmOrcamentoManutencao::LimparFiltrosClick() {
    cbTipoPeriodo->setCurrentIndex(0);
    edInicio->Limpar();
    edFim->Limpar();
    cbCliente->setCurrentIndex(0);
    cbPlaca->setCurrentIndex(0);
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
}

void TfrmOrcamentoManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

// The code of the quote in focus, or 0 when the list is closed, empty or without a current row.
// Callers use the 0 as their test before they read other columns.
int TfrmOrcamentoManutencao::OrcamentoAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ORC_IDORCAMENTO")).toInt();
}

// The first batch of the filters; the quote in focus stays in focus, the rest of the list
// loaded when it lies beyond the batch.
void TfrmOrcamentoManutencao::Recarregar() {
    // Must be read before the list is replaced, as the focus is lost with the old rows.
    const int atual = OrcamentoAtual();
    FAtualizando = true;
    try {
        CarregarLote(true, false);
        ReaplicarBusca();
        // The conditions run in order: look in the first batch, and only if the quote is missing
        // and more rows exist, load the rest and look again. A quote that no longer fits the
        // filters therefore costs a full read and is still not found.
        if (atual > 0 && !Lista.Locate({QStringLiteral("ORC_IDORCAMENTO")}, {atual}) &&
            TemMaisRegistros() && CarregarRecorteCompleto())
            Lista.Locate({QStringLiteral("ORC_IDORCAMENTO")}, {atual});
        gridDados->Recarregar();
    } catch (...) {
        // Without this reset a failed read would leave the flag on, and later focus changes would
        // no longer update the actions.
        FAtualizando = false;
        throw;
    }
    FAtualizando = false;
    AtualizarAcoes();
}

// Primeiro starts over with one batch, Inteira starts over with everything, and neither continues
// after the rows already read. FMarco marks where the reading goes on; 0 is the beginning.
bool TfrmOrcamentoManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    if (Primeiro || Inteira)
        FMarco = 0;
    platform::db::MemoryTable lote;
    // A size of 0 asks for all rows without a limit. The result tells whether more remain after
    // this batch.
    const bool mais = CarregarLoteOrcamentos(lote, FFiltros, Inteira ? 0 : kLoteListaOrcamentos,
                                             FMarco, FDefinicao);
    // A list that has no fields yet cannot take extra rows, so it becomes the batch itself, even
    // when a continuation was asked for.
    if (Primeiro || Inteira || Lista.FieldCount() == 0) {
        Lista = lote;
        // The new list brings its own field definitions, so the money format is set again here;
        // appended batches go into fields that already have it.
        for (const char* campo : {"ORC_VLRPRODUTO", "ORC_VLRDESCONTO", "ORC_VLRTOTAL"})
            if (Lista.FieldIndex(QLatin1String(campo)) >= 0)
                Lista.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral("#,##0.00");
    } else {
        AcrescentarLote(lote);
    }
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

// Sets every action of the tab from three things: the row in focus, the permissions, and whether
// the editor covers the list.
void TfrmOrcamentoManutencao::AtualizarAcoes() {
    const bool linha = OrcamentoAtual() > 0;
    // The decision rests on the code "A" in ORC_SITUACAO; the grid shows another column, SITUACAO.
    // Testing linha first avoids reading a column when there is no current row.
    const bool aberto =
        linha && Lista.Value(QStringLiteral("ORC_SITUACAO")).toString() == QLatin1String("A");
    // The first flag does not depend on the row; the other two require an open quote.
    AtualizarAcoesCadastro(true, aberto, aberto);
    const bool lista = !CadastroExibido();
    // Printing accepts a quote in any situation, but follows the state of the Excel export action.
    cad_Imprimir->setEnabled(lista && linha && cad_ExpExcel->isEnabled());
    // Exporting counts as editing for the permissions, and needs an open quote.
    const bool exportar = lista && aberto && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    cad_ExportarNota->setEnabled(exportar);
    cad_ExportarPedido->setEnabled(exportar);
    // A service order is made from the customer and the car, so a quote that lacks either one does
    // not offer it.
    cad_GerarOS->setEnabled(lista && aberto &&
                            !Lista.Value(QStringLiteral("ORC_IDCLIENTE")).isNull() &&
                            !Lista.Value(QStringLiteral("ORC_PLACA")).isNull());
}

// Code 0 opens a new quote. One editor is shown at a time, and a request while another is open is
// ignored.
void TfrmOrcamentoManutencao::AbrirFicha(int Codigo) {
    if (FFicha)
        return;
    auto* ficha = new TfrmOrcamentoCadastro(this, FDefinicao);
    // If the quote cannot be opened, the half-built editor is deleted at once. FFicha is set only
    // afterwards, so a failure does not block the next attempt.
    try {
        ficha->Abrir(Codigo);
    } catch (...) {
        delete ficha;
        throw;
    }
    FFicha = ficha;
    // The first callback saves and closes, the second closes without saving; both empty FFicha,
    // which lets another editor open.
    MostrarCadastro(
        ficha,
        [this] {
            if (!FFicha)
                return;
            // A draft with code 0 has not been stored yet, so it needs the permission to include;
            // otherwise the one to edit. When the permission or the save is refused, the editor
            // stays open with its content.
            const bool novo = FFicha->Rascunho().Codigo == 0;
            if (!PermiteAcaoCadastro(novo ? TAcaoCadastroSimples::csIncluir
                                          : TAcaoCadastroSimples::csEditar) ||
                !FFicha->SalvarRascunho())
                return;
            // A new quote has its code only after the save, and it must be read before the pointer
            // is cleared.
            const int codigo = FFicha->CodigoGravado();
            FFicha = nullptr;
            EncerrarCadastro();
            Recarregar();
            // Recarregar returns to the quote focused before, so the focus is moved to the saved
            // one here. Printing uses the code itself and works even when the filters hide that
            // quote.
            Lista.Locate({QStringLiteral("ORC_IDORCAMENTO")}, {codigo});
            gridDados->Recarregar();
            AtualizarAcoes();
            Imprimir(codigo);
        },
        [this] {
            // Nothing was stored, so the list does not need to be read again.
            FFicha = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

// The state of the action is tested again because the method can also be called without the
// button.
void TfrmOrcamentoManutencao::NovoClick() {
    if (!cad_Novo->isEnabled() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirFicha(0);
}

void TfrmOrcamentoManutencao::EditarClick() {
    // With several rows marked nothing opens and no message appears, unlike printing and
    // exporting, which report it.
    if (!cad_Editar->isEnabled() || OrcamentoAtual() < 1 || gridDados->QuantidadeSelecionada() > 1)
        return;
    AbrirFicha(OrcamentoAtual());
}

void TfrmOrcamentoManutencao::CancelarClick() {
    if (!cad_Excluir->isEnabled() || OrcamentoAtual() < 1)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Cancelar"),
            QString::fromUtf8("Deseja Cancelar o Orçamento Selecionado ?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // If the cancellation throws, the reload is skipped and the wrapper of the action shows the
    // error.
    CancelarOrcamento(OrcamentoAtual(), FDefinicao);
    Recarregar();
}

// One method serves both exports; the flag chooses the action to test, the question to ask and the
// target.
void TfrmOrcamentoManutencao::ExportarClick(bool ParaNotaFiscal) {
    if (!(ParaNotaFiscal ? cad_ExportarNota : cad_ExportarPedido)->isEnabled())
        return;
    // Exactly one row must be marked, so an empty selection is refused too, even with a quote in
    // focus.
    if (gridDados->QuantidadeSelecionada() != 1)
        throw framework::EArgumentException(kSelecioneApenasUm);
    const QString usuario = framework::UsuarioSessao().Nome();
    const QString pergunta =
        ParaNotaFiscal
            ? QString::fromUtf8(
                  "%1, Deseja realmente efetuar a exportação do Orçamento "
                  "selecionado para Nota Fiscal de Saída ?")
            : QString::fromUtf8(
                  "%1, Deseja realmente efetuar a exportação deste Orçamento para Pedido ?");
    if (TMensagemControl::ShowConfirmacaoComTitulo(QString::fromUtf8("Exportação"),
                                                   pergunta.arg(usuario),
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // The list is read again before the success message, so the new situation is already visible
    // behind it. An error leaves before both.
    ExportarOrcamento(OrcamentoAtual(), ParaNotaFiscal, FDefinicao);
    Recarregar();
    TMensagemControl::ShowInformacao(QString::fromUtf8("Exportação"),
                                     QString::fromUtf8("Orçamento exportado com sucesso!"));
}

void TfrmOrcamentoManutencao::ImprimirClick() {
    // Only several marked rows are refused; with none marked, the quote in focus is printed.
    if (gridDados->QuantidadeSelecionada() > 1)
        throw framework::EArgumentException(kSelecioneApenasUm);
    if (OrcamentoAtual() > 0)
        Imprimir(OrcamentoAtual());
}

void TfrmOrcamentoManutencao::GerarOSClick() {
    if (!cad_GerarOS->isEnabled())
        return;
    // Code and plate are taken before the dialog opens, so both belong to the same row whatever
    // happens to the list meanwhile.
    const int codigo = OrcamentoAtual();
    const QString placa = Lista.Value(QStringLiteral("ORC_PLACA")).toString();
    bool ok = false;
    if (GeracaoOS()) {
        ok = GeracaoOS()(codigo, placa);
    } else {
        TfrmOrcamentoGerarOS dialogo(codigo, placa, this, FDefinicao);
        ok = dialogo.exec() == QDialog::Accepted;
    }
    // A dialog that was given up changed nothing, so the list is read again only after success.
    if (ok)
        Recarregar();
}

// Shows the quote and its plate as fixed text; the mechanic is the one thing to choose.
TfrmOrcamentoGerarOS::TfrmOrcamentoGerarOS(int Orcamento, const QString& Placa, QWidget* parent,
                                           const QString& Definicao)
    : framework::TfrmBasicaBranco(parent),
      FOrcamento(Orcamento),
      FPlaca(Placa),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOrcamentoGerarOS"));
    setWindowTitle(QString::fromUtf8("Gerar Ordem de Serviço"));
    lbDescTela->setText(QString::fromUtf8("Gerar Ordem de Serviço"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* grupo = new QGroupBox(QString::fromUtf8("Número do Orçamento / Carro"), pnCorpo);
    auto* gl = new QVBoxLayout(grupo);
    // The code is filled to six digits: quote 12 with plate ABC1234 reads "000012  - ABC1234".
    lbOrcamento = new QLabel(
        QStringLiteral("%1  - %2").arg(Orcamento, 6, 10, QLatin1Char('0')).arg(Placa), grupo);
    lbOrcamento->setObjectName(QStringLiteral("lbOrcamento"));
    gl->addWidget(lbOrcamento);
    corpo->addWidget(grupo);
    corpo->addWidget(new QLabel(QString::fromUtf8("Mecânico Responsável"), pnCorpo));
    cbMecanico = new registrations::TLookupCodigo(pnCorpo);
    cbMecanico->setObjectName(QStringLiteral("cbMecanico"));
    cbMecanico->setMinimumWidth(360);
    corpo->addWidget(cbMecanico);
    // The table has to be filled first, since the function below takes each text from it by row
    // number.
    CarregarListaMecanicos(Mecanicos, FDefinicao);
    cbMecanico->Carregar(ComoLookup(Mecanicos, "ID_MECANICO", [this](int n) {
        return Mecanicos.ValueAt(n, Mecanicos.FieldIndex(QStringLiteral("DESCRICAO"))).toString();
    }));
}

// Checks what is missing, then creates the order and returns the result of GerarOSOrcamento. It
// reports problems by throwing, so it can be used without showing a message.
int TfrmOrcamentoGerarOS::Confirmar() {
    const QString erro = QStringLiteral("Ocorreu o seguinte erro\r\r");
    // The plate comes first because nothing chosen in this dialog could supply it.
    if (FPlaca.trimmed().isEmpty())
        throw platform::db::DbError(erro + mensagens_operacoes_orcamento::kCarro);
    if (cbMecanico->CodigoInteiro() < 1) {
        // The focus moves before the exception, so the user is back at the empty field once the
        // message is closed.
        cbMecanico->setFocus();
        throw platform::db::DbError(erro + mensagens_operacoes_orcamento::kMecanico);
    }
    return GerarOSOrcamento(FOrcamento, cbMecanico->CodigoInteiro(), FDefinicao);
}

// On an error the message is shown and the dialog stays open for another try. The base click is
// reached only when the order was created, which is what lets GerarOSClick reload the list.
void TfrmOrcamentoGerarOS::btConfirmaClick() {
    try {
        Confirmar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(windowTitle(), platform::db::ErrorText(e));
        return;
    }
    framework::TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace sales
