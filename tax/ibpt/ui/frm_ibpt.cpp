/*
 * Runs the maintenance of the tax table: a searchable list, a tab that edits one row and a command
 * that imports a whole table. The list form owns the connection and the repository; it copies the
 * current row into the edit tab and later gives the tab's data, with that copy, to
 * GravarCadastroIBPT. Its result is 0 for a refusal, 2 for an unknown outcome and otherwise a
 * finished write, after which Atualizar reads the list again. FEditor, FImportando and
 * FExclusaoIndeterminada keep editing, importing and deleting from overlapping, so the commands
 * test them before acting.
 */
#include "tax/ibpt/ui/frm_ibpt.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/store/vigencia_ibpt.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tax {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

const QString kTitulo = QStringLiteral("Tabela IBPT");
const QString kOrientacaoEditor =
    QString::fromUtf8("Salve ou cancele o cadastro IBPT e tente fechar novamente.");
const QString kOrientacaoImportacao =
    QString::fromUtf8("Aguarde o fim da importação da tabela IBPT e tente fechar novamente.");

// One import at a time in the whole program.
bool gImportacaoEmAndamento = false;

// Four decimals are the scale of Currency, so what the user sees is what LerPercentual can store.
// The range starts at 0 because negative rates are refused on saving.
QDoubleSpinBox* Percentual(QWidget* Pai, const char* Nome) {
    auto* e = new QDoubleSpinBox(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    e->setDecimals(4);
    e->setRange(0, 999.9999);
    e->setFixedWidth(120);
    return e;
}

Currency LerPercentual(const QDoubleSpinBox* e) {
    // The spin box holds a double, which may lie slightly beside the decimal shown. Rounding
    // instead of cutting gives the exact count of ten-thousandths: 13.45 becomes 134500.
    return Currency::FromRaw(qRound64(e->value() * 10000));
}

void PreencherCFOPs(QComboBox* Combo, const platform::db::MemoryTable& Lista, int Valor) {
    Combo->clear();
    // The blank choice carries 0, the value for "no CFOP", so Ler needs no special case for it.
    Combo->addItem(QString(), 0);
    // Reads by record number, because the list is shared by several combos and is not moved here.
    for (int r = 0; r < Lista.TotalRecordCount(); ++r) {
        const int codigo = Lista.RecordValue(r, Lista.FieldIndex("CODIGO")).toInt();
        const QString descricao =
            Lista.RecordValue(r, Lista.FieldIndex("DESCRICAO")).toString().trimmed();
        // The text is only for display; the number goes along as the item's data and is what is
        // looked up and read back.
        Combo->addItem(QString::number(codigo) +
                           (descricao.isEmpty() ? QString() : QStringLiteral(" - ") + descricao),
                       codigo);
    }
    // A stored CFOP outside the list is kept as it is; none is shown for 0.
    if (Valor > 0 && Combo->findData(Valor) < 0)
        Combo->addItem(QString::number(Valor), Valor);
    // Any positive value is in the combo by now, so findData cannot miss; 0 falls on the blank
    // item at index 0.
    Combo->setCurrentIndex(Valor > 0 ? Combo->findData(Valor) : 0);
}

}  // namespace

// ---- edit tab ----

TfrmIBPTCadastroAba::TfrmIBPTCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmIBPTCadastroAba"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    pgcIBPT = new QTabWidget(tbsDados);
    pgcIBPT->setObjectName(QStringLiteral("pgcIBPT"));
    raiz->addWidget(pgcIBPT);

    auto* gerais = new QWidget;
    auto* campos = new QFormLayout(gerais);
    edNCM = new QLineEdit(gerais);
    edNCM->setObjectName(QStringLiteral("edNCM"));
    // The dots are part of the stored code.
    edNCM->setInputMask(QStringLiteral("99.99.99.9.9;_"));
    edNCM->setFixedWidth(120);
    edExcecao = new QLineEdit(gerais);
    edExcecao->setObjectName(QStringLiteral("edExcecao"));
    // An exception of 11 characters is refused by the rules; the field already stops at 10.
    edExcecao->setMaxLength(10);
    edExcecao->setFixedWidth(120);
    edCEST = new QLineEdit(gerais);
    edCEST->setObjectName(QStringLiteral("edCEST"));
    // Unlike those of the NCM, these dots are only shown. Ler takes them out, so 03.001.00 is
    // stored as 0300100.
    edCEST->setInputMask(QStringLiteral("99.999.99;_"));
    edCEST->setFixedWidth(120);
    edDescricao = new QPlainTextEdit(gerais);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    // Tab moves to the next field here instead of putting a tab character into the description.
    edDescricao->setTabChangesFocus(true);
    edDescricao->setFixedHeight(80);
    edNacional = Percentual(gerais, "edNacional");
    edImportado = Percentual(gerais, "edImportado");
    edEstadual = Percentual(gerais, "edEstadual");
    edMunicipal = Percentual(gerais, "edMunicipal");
    ckAtivo = new QCheckBox(QStringLiteral("Ativo"), gerais);
    ckAtivo->setObjectName(QStringLiteral("ckAtivo"));
    ckIncideFCP = new QCheckBox(QStringLiteral("Incide FCP"), gerais);
    ckIncideFCP->setObjectName(QStringLiteral("ckIncideFCP"));
    campos->addRow(QStringLiteral("NCM *"), edNCM);
    campos->addRow(QString::fromUtf8("Exceção"), edExcecao);
    campos->addRow(QStringLiteral("CEST"), edCEST);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Nacional (%)"), edNacional);
    campos->addRow(QStringLiteral("Importado (%)"), edImportado);
    campos->addRow(QStringLiteral("Estadual (%)"), edEstadual);
    campos->addRow(QStringLiteral("Municipal (%)"), edMunicipal);
    campos->addRow(ckAtivo);
    campos->addRow(ckIncideFCP);
    pgcIBPT->addTab(gerais, QStringLiteral("Dados gerais"));

    // The labels follow the order of kColunasCFOPIBPT, with indice running on across the pages: 0
    // to 3 on the first, 4 to 6 on the second, 7 to 9 on the third. Abrir repeats these bounds
    // when it picks the list for a combo, so a label added or moved here has to be matched there
    // and in the column names.
    const struct {
        const char* titulo;
        QVector<const char*> rotulos;
    } paginas[] = {
        {"CFOP de saída", {"Consumidor final", "Dentro do estado", "Fora do estado", "Exterior"}},
        {"CFOP de entrada", {"Dentro do estado", "Fora do estado", "Exterior"}},
        {"CFOP de devolução", {"Dentro do estado", "Fora do estado", "Exterior"}},
    };
    int indice = 0;
    for (const auto& p : paginas) {
        auto* pagina = new QWidget;
        auto* f = new QFormLayout(pagina);
        for (const char* rotulo : p.rotulos) {
            auto* cb = new QComboBox(pagina);
            cb->setObjectName(QStringLiteral("cb") + QString::fromLatin1(kColunasCFOPIBPT[indice]));
            cb->setMinimumWidth(360);
            // Raised only here, after the name was taken from the same position, so that combo,
            // object name and column stay together.
            cbCFOP[indice++] = cb;
            f->addRow(QString::fromUtf8(rotulo), cb);
        }
        pgcIBPT->addTab(pagina, QString::fromUtf8(p.titulo));
    }
}

void TfrmIBPTCadastroAba::Abrir(const TDadosCadastroIBPT& Registro, bool Novo,
                                const platform::db::MemoryTable& Saidas,
                                const platform::db::MemoryTable& Entradas,
                                const platform::db::MemoryTable& Devolucoes) {
    // Kept whole, as Ler starts from this copy and overwrites only what the screen can change.
    FRegistro = Registro;
    FNovo = Novo;
    DefinirTitulo(
        Novo ? QStringLiteral("Novo cadastro IBPT") : QStringLiteral("Editar cadastro IBPT"),
        false);
    edNCM->setText(Registro.Chave.Codigo);
    edExcecao->setText(Registro.Chave.Excecao);
    // The key can be typed only for a new row. For an existing one it identifies the row to
    // update, and a changed key is refused on saving.
    edNCM->setEnabled(Novo);
    edExcecao->setEnabled(Novo);
    // The stored digits carry no dots; the input mask puts them in.
    edCEST->setText(Registro.CEST);
    edDescricao->setPlainText(Registro.Descricao);
    edNacional->setValue(Registro.Nacional.ToDouble());
    edImportado->setValue(Registro.Importado.ToDouble());
    edEstadual->setValue(Registro.Estadual.ToDouble());
    edMunicipal->setValue(Registro.Municipal.ToDouble());
    ckAtivo->setChecked(Registro.Ativo);
    ckIncideFCP->setChecked(Registro.IncideFCP);
    // Slots 0 to 3 offer the output CFOPs, 4 to 6 the input ones and 7 to 9 the list that holds
    // every CFOP.
    for (int i = 0; i < kQuantidadeCFOPsIBPT; ++i)
        PreencherCFOPs(cbCFOP[i],
                       i < 4   ? Saidas
                       : i < 7 ? Entradas
                               : Devolucoes,
                       Registro.CFOPs[i]);
    pgcIBPT->setCurrentIndex(0);
    ExibirMensagem(QString());
}

// Gives back what is on the screen without judging it; the rules are applied later by
// GravarCadastroIBPT, so the record may be incomplete.
TDadosCadastroIBPT TfrmIBPTCadastroAba::Ler() const {
    TDadosCadastroIBPT d = FRegistro;
    // For an existing row the key stays as it was read and does not pass through the masks, which
    // could alter it.
    if (FNovo) {
        // A mask left blank reads as empty, not as its dots.
        const QString ncm = edNCM->text().trimmed();
        // An untouched mask reads "....". Without the dots nothing is left, so the code becomes
        // empty and the required-field rule can notice it; a filled code keeps its dots.
        d.Chave.Codigo =
            QString(ncm).remove(QLatin1Char('.')).trimmed().isEmpty() ? QString() : ncm;
        d.Chave.Excecao = edExcecao->text().trimmed();
        d.Chave.Tabela = 0;
    }
    QString cest = edCEST->text();
    cest.remove(QLatin1Char('.'));
    d.CEST = cest.trimmed();
    d.Descricao = edDescricao->toPlainText();
    d.Nacional = LerPercentual(edNacional);
    d.Importado = LerPercentual(edImportado);
    d.Estadual = LerPercentual(edEstadual);
    d.Municipal = LerPercentual(edMunicipal);
    d.Ativo = ckAtivo->isChecked();
    d.IncideFCP = ckIncideFCP->isChecked();
    for (int i = 0; i < kQuantidadeCFOPsIBPT; ++i)
        d.CFOPs[i] = cbCFOP[i]->currentData().toInt();
    return d;
}

// ---- list ----

TfrmIBPTManutencaoAba::TfrmIBPTManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmIBPTManutencaoAba"));
    // The first text of each entry is the name of a TB_IBPT column in the list that Carregar
    // fills.
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("NCM"), 100},
                               {"EX", QString::fromUtf8("Exceção"), 70},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 320},
                               {"CEST", QStringLiteral("CEST"), 70},
                               {"ALI_NACIONAL", QStringLiteral("Nacional (%)"), 90},
                               {"ALI_IMPORTADO", QStringLiteral("Importado (%)"), 95},
                               {"ALI_ESTADUAL", QStringLiteral("Estadual (%)"), 90},
                               {"ALI_MUNICIPAL", QStringLiteral("Municipal (%)"), 95},
                               {"ATIVO", QStringLiteral("Ativo"), 50},
                               {"INCIDE_FCP", QStringLiteral("Incide FCP"), 75}});
    cad_ImportarIBPT = new QAction(QStringLiteral("Importar tabela IBPT"), this);
    cad_ImportarIBPT->setObjectName(QStringLiteral("cad_ImportarIBPT"));
    BarraFerramenta->addAction(cad_ImportarIBPT);
    connect(cad_ImportarIBPT, &QAction::triggered, this, [this] { ImportarClick(); });
    lbVigencia = new QLabel(this);
    lbVigencia->setObjectName(QStringLiteral("lbVigencia"));
    // Places the label just before the layout's last item. If the base form had another kind of
    // layout, the label would stay a child of the form outside it.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout()))
        raiz->insertWidget(raiz->count() - 1, lbVigencia);
}

TfrmIBPTManutencaoAba::~TfrmIBPTManutencaoAba() {
    // The control object refers to this form by its own type, so it is dropped while the form is
    // still whole and not in the base destructor, when this part is already gone.
    AdotarControleCadastro(nullptr);
}

std::unique_ptr<TRepositorioCadastroIBPT> TfrmIBPTManutencaoAba::CriarRepositorio(
    platform::db::Connection& AConexao) {
    return std::make_unique<TRepositorioCadastroIBPT>(AConexao);
}

// The update runs on a connection of its own and not on Conexao, so the list shows its result only
// after it is read again.
void TfrmIBPTManutencaoAba::ExecutarAtualizacao(const TEtapaAtualizacaoIBPT& Etapa) {
    AtualizarTabelaIBPT(Etapa);
}

// Answers for every open form, whereas FImportando tells only whether this one started the import.
bool TfrmIBPTManutencaoAba::ImportacaoEmAndamento() {
    return gImportacaoEmAndamento;
}

void TfrmIBPTManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Kept because the commands test the rights again when they run and do not rely on disabled
    // buttons.
    FPermissoes = Permissoes;
    DefinirTituloJanela(kTitulo);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // The repository keeps a reference to the connection, so the connection is made first and has
    // to live at least as long.
    FRepositorio = CriarRepositorio(*Conexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmIBPTManutencaoAba>>(*this));
    ConfigurarExportacao(QStringLiteral("IBPT"), PodeExportar);
    men_Utilitario->setEnabled(PodeExportar);
    // An import rewrites existing rows, so it asks for the right to edit; ImportarClick tests the
    // same one.
    cad_ImportarIBPT->setEnabled(Permissoes.Contem(TAcaoCadastroSimples::csEditar));
    using framework::TCampoBusca;
    using framework::TModoBusca;
    // Set up before the first Atualizar, which applies the search to the rows it loads.
    ConfigurarBusca(
        QString::fromUtf8("Buscar por NCM, exceção ou descrição"),
        {TCampoBusca::Criar("CODIGO", QStringLiteral("NCM"), TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar("EX", QString::fromUtf8("Exceção"), TModoBusca::bmContem, QString(),
                            true),
         TCampoBusca::Criar("DESCRICAO", QString::fromUtf8("Descrição"), TModoBusca::bmContem,
                            QString(), true)});
    cad_MarcarTudo->setVisible(false);
    // Edit and delete depend on the current row, so they are reconsidered whenever the focus
    // moves.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    // Comes last, as it uses the repository, the search and the actions prepared above.
    Atualizar(QString());
}

TfrmIBPTManutencaoAba* TfrmIBPTManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmIBPTManutencaoAba>(AOwner,
                                                                                 kMenuTabelaIBPT);
}

// Reads the CFOP lists, the rows and the validity again, then shows Mensagem, the report of what
// was just done. Posicao must point to a copy of the key, because the list it came from is
// replaced during the call.
void TfrmIBPTManutencaoAba::Atualizar(const QString& Mensagem, const TChaveCadastroIBPT* Posicao) {
    // Reading again is the way out of a deletion with unknown outcome: the new list shows whether
    // the row is still there.
    FExclusaoIndeterminada = false;
    try {
        // Stays false if the CFOP lists fail to load, which blocks new entries; a failure in a
        // later step leaves it true.
        FCFOPsCarregados = false;
        FRepositorio->CarregarCFOPs(Saidas, Entradas, Devolucoes);
        FCFOPsCarregados = true;
        FRepositorio->Carregar(Lista);
        ReaplicarBusca();
        const auto vigencia = framework::ConsultarVigenciaIBPT(*Conexao);
        // Carregar closes the connection, and the query for the validity opens it again, so it is
        // closed once more here.
        Conexao->Close();
        const QLocale local;
        // The five texts are filled in by one call, so a percent sign inside the source or the key
        // is not taken for a place marker.
        lbVigencia->setText(
            vigencia ? QString::fromUtf8("Vigência de %1 a %2   Versão %3   Fonte %4   Chave %5")
                           .arg(local.toString(vigencia->Inicio, QLocale::ShortFormat),
                                local.toString(vigencia->Fim, QLocale::ShortFormat),
                                vigencia->Versao, vigencia->Fonte, vigencia->Chave)
                     : QString::fromUtf8("Vigência da tabela indisponível."));
        // All three columns are needed, since one code can occur with several exceptions.
        if (Posicao)
            Lista.Locate({QStringLiteral("CODIGO"), QStringLiteral("TABELA"), QStringLiteral("EX")},
                         {Posicao->Codigo, Posicao->Tabela, Posicao->Excecao});
        gridDados->Recarregar();
        ExibirEstado(Mensagem);
    } catch (const std::exception& e) {
        // A given Mensagem reports something already done, which a failed reading does not undo.
        // It therefore stays in front, and the user is told to refresh.
        ExibirEstado(Mensagem.isEmpty() ? platform::db::ErrorText(e)
                                        : Mensagem + QStringLiteral(" Atualize a lista. ") +
                                              platform::db::ErrorText(e));
    }
    // Outside the try, so the actions fit the state after a failure too.
    AtualizarAcoes();
}

// The condition for every use of Ler on the list: it must be open, hold rows and have a current
// one.
bool TfrmIBPTManutencaoAba::LinhaAtual() const {
    return Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0;
}

void TfrmIBPTManutencaoAba::AtualizarAcoes() {
    // While the outcome of a deletion is unknown the list may show a row that is gone, so none of
    // the three actions is offered.
    const bool linha = LinhaAtual() && !FExclusaoIndeterminada;
    AtualizarAcoesCadastro(!FExclusaoIndeterminada && FCFOPsCarregados, linha, linha);
}

void TfrmIBPTManutencaoAba::AtualizarClick() {
    // An undecided deletion is not tested here, because refreshing is what clears it.
    if (FEditor || FImportando)
        return;
    // The key is copied out first, as the current row is lost when the list is loaded again.
    TChaveCadastroIBPT chave;
    const bool linha = LinhaAtual();
    if (linha)
        chave = TRepositorioCadastroIBPT::Ler(Lista).Chave;
    Atualizar(QString(), linha ? &chave : nullptr);
}

void TfrmIBPTManutencaoAba::NovoClick() {
    IniciarCadastro(TAcaoCadastroSimples::csIncluir);
}

void TfrmIBPTManutencaoAba::EditarClick() {
    IniciarCadastro(TAcaoCadastroSimples::csEditar);
}

void TfrmIBPTManutencaoAba::IniciarCadastro(TAcaoCadastroSimples Acao) {
    if (FEditor || FImportando || !FPermissoes.Contem(Acao) || FExclusaoIndeterminada)
        return;
    const bool novo = Acao == TAcaoCadastroSimples::csIncluir;
    // A new row needs the CFOP lists but no current row; an edit needs a current row.
    if (novo ? !FCFOPsCarregados : !LinhaAtual())
        return;
    FAcao = Acao;
    // The row as it was read. Saving compares it with the stored one and refuses when somebody has
    // changed it meanwhile.
    FOriginal = novo ? TDadosCadastroIBPT() : TRepositorioCadastroIBPT::Ler(Lista);
    auto* aba = new TfrmIBPTCadastroAba(this);
    aba->Abrir(FOriginal, novo, Saidas, Entradas, Devolucoes);
    // Set only after the tab was filled: if Abrir raised, a pointer set earlier would block every
    // later command.
    FEditor = aba;
    ExibirEstado(QString());
    MostrarCadastro(
        aba, [this] { SalvarCadastro(); }, [this] { EncerrarCadastroIBPT(); });
}

void TfrmIBPTManutencaoAba::SalvarCadastro() {
    if (!FEditor)
        return;
    const TDadosCadastroIBPT dados = FEditor->Ler();
    QString mensagem;
    const int resultado =
        GravarCadastroIBPT(*FRepositorio, FPermissoes, FAcao, dados, FOriginal, mensagem);
    // Nothing was written, so the tab stays open with what was typed and the user can correct it.
    if (resultado == 0) {
        FEditor->ExibirMensagem(mensagem);
        return;
    }
    // It is unknown whether the write took effect. The tab is marked and stays open, and no
    // success is reported.
    if (resultado == 2) {
        FEditor->MarcarIndeterminado(mensagem);
        return;
    }
    // dados is a copy, so its key is still there for Atualizar after the tab is closed.
    EncerrarCadastroIBPT();
    const TChaveCadastroIBPT chave = dados.Chave;
    Atualizar((QString::fromUtf8("Gravação confirmada. ") + mensagem).trimmed(), &chave);
}

void TfrmIBPTManutencaoAba::EncerrarCadastroIBPT() {
    if (FEditor) {
        // Cleared before the tab is closed, so nothing that runs during the closing finds an
        // editor. A second call then only refreshes the actions.
        FEditor = nullptr;
        EncerrarCadastro();
    }
    AtualizarAcoes();
}

void TfrmIBPTManutencaoAba::ExcluirClick() {
    if (FEditor || FImportando || FExclusaoIndeterminada || !LinhaAtual() ||
        !FPermissoes.Contem(TAcaoCadastroSimples::csExcluir))
        return;
    // Read before the question appears, so the row deleted is the one named in it even if the
    // focus has moved.
    const TDadosCadastroIBPT original = TRepositorioCadastroIBPT::Ler(Lista);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            kTitulo,
            QString::fromUtf8("Confirma a exclusão do registro %1?").arg(original.Chave.Codigo),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    QString mensagem;
    // A deletion has no new data, so the original is given twice; it serves to refuse the deletion
    // of a row changed since it was read.
    const int resultado = GravarCadastroIBPT(
        *FRepositorio, FPermissoes, TAcaoCadastroSimples::csExcluir, original, original, mensagem);
    if (resultado == 0) {
        TMensagemControl::ShowAviso(kTitulo, mensagem);
        return;
    }
    if (resultado == 2) {
        // Blocks new entries, edits, deletions and imports until the list is refreshed.
        FExclusaoIndeterminada = true;
        ExibirEstado(mensagem);
        AtualizarAcoes();
        return;
    }
    // No position is given, as the row is gone.
    Atualizar((QString::fromUtf8("Exclusão confirmada. ") + mensagem).trimmed());
}

void TfrmIBPTManutencaoAba::ImportarClick() {
    // Two flags are tested because another form of the same kind may be importing; that one sets
    // only the shared flag, not this form's FImportando.
    if (FEditor || gImportacaoEmAndamento || FImportando || FExclusaoIndeterminada ||
        !FPermissoes.Contem(TAcaoCadastroSimples::csEditar))
        return;
    // Set before the wait starts, so a command that arrives while the import runs is turned away.
    FImportando = true;
    gImportacaoEmAndamento = true;
    const framework::TIdEspera espera =
        TMensagemControl::IniciarEspera(mensagens_ibpt::kAguardeAtualizando, 0, 0, true);
    bool sucesso = false;
    try {
        // The wait's identifier is captured by value, and each step reported by the update changes
        // the text of that same wait.
        ExecutarAtualizacao([espera](const QString& Etapa, const QString& Texto) {
            TMensagemControl::AtualizarEtapa(espera, Etapa, Texto, 0, 0);
        });
        sucesso = true;
    } catch (const std::exception& e) {
        // The wait is ended and both flags are released before the error is shown, so the import
        // is already over while the message is open.
        TMensagemControl::ConcluirEspera(espera);
        FImportando = false;
        gImportacaoEmAndamento = false;
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    if (sucesso) {
        TMensagemControl::ConcluirEspera(espera);
        FImportando = false;
        gImportacaoEmAndamento = false;
        TMensagemControl::Notificar(framework::TTipoMensagem::tmSucesso,
                                    QStringLiteral("Atualização IBPT"), mensagens_ibpt::kSucesso,
                                    4000, QStringLiteral("ibpt.atualizacao"));
    }
    // Done after a failure too: an unconfirmed commit may have taken effect, and only a new
    // reading shows what the table holds.
    Atualizar(QString());
}

bool TfrmIBPTManutencaoAba::PodeFechar() const {
    return !FEditor && !FImportando && framework::TfrmBasicaManutencao::PodeFechar();
}

// Tests the same conditions as PodeFechar, so that each refusal to close has its own advice; the
// base class answers for its own reasons.
QString TfrmIBPTManutencaoAba::OrientacaoFechamento() const {
    if (FImportando)
        return kOrientacaoImportacao;
    if (FEditor)
        return kOrientacaoEditor;
    return framework::TfrmBasicaManutencao::OrientacaoFechamento();
}

}  // namespace tax
