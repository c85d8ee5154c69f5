/*
 * Shows the received fiscal documents in a grid and runs the commands a user can give on the
 * focused one. Carregar fills the in-memory Lista from a database query, the delegate turns stored
 * codes into readable cells, and AtualizarAcoes enables the commands from the focused row. Toolbar
 * and menu actions reach their handlers through Executar, which turns exceptions into messages.
 * The query and the manifestation open as tabs whose confirm and cancel callbacks come back to
 * this window, and a handler refuses to start while either tab is open. Manifestation sessions
 * still waiting for an answer or for storage are held per access key.
 */
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manutencao.h"

#include "dfe/webservice/core/dist_dfe.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/distribution/core/sessao_nfe_dfe.h"
#include "purchasing/distribution/store/atualizacao_documento_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_consultar.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manifestar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QToolBar>

namespace purchasing {

namespace m = mensagens_distribuicao;
using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using E = TEstadoManifestacaoDFe;

namespace {

// The function-local static is created on first use and shared by every window of the process. It
// starts as an empty std::function, which tests false, and btnVisualizarClick reads that as "no
// viewer handed in".
TfrmDistribuicaoDFeManutencao::TVisualizarDanfe& VisualizarDanfe() {
    static TfrmDistribuicaoDFeManutencao::TVisualizarDanfe f;
    return f;
}

// Same arrangement as the viewer above: one hook for the process, and while it is empty
// BtnSalvarXMLClick falls back to the standard save dialog.
TfrmDistribuicaoDFeManutencao::TEscolherArquivo& EscolherArquivo() {
    static TfrmDistribuicaoDFeManutencao::TEscolherArquivo f;
    return f;
}

// A database NULL and a blank value both come out as an empty string. The trim lets a padded code
// such as "S " still compare equal to "S".
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The position in this list is the column number in the grid, and the first member is the field
// name looked up in Lista. The delegate finds its columns through Coluna, so they can be reordered
// here without touching the painting code.
const QVector<platform::ui::TColunaGrade> kColunas = {
    {"NSU", "NSU", 70},
    {"MANIFESTADO", "Manifestado", 80},
    {"SITUACAO", QString::fromUtf8("Situação"), 80},
    {"OPERACAO", "Tipo", 60},
    {"MODELO", "Modelo", 50},
    {"SERIE", QString::fromUtf8("Série"), 45},
    {"NUMERO", QString::fromUtf8("Número"), 80},
    {"EMISSAO", QString::fromUtf8("Data de Emissão"), 90},
    {"VALOR", "Valor Total", 90},
    {"RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 240},
    {"CNPJCPF", "CNPJ / CPF", 130},
    {"IERG", "Insc.Est. / RG", 100},
    {"DOCCHAVE", "Chave NF-e", 320},
    {"MANIF_DHREGEVENTO", QString::fromUtf8("Data da manifestação"), 130},
    {"MANIF_NPROT", "Protocolo", 120},
    {"MANIF_CSTAT", QString::fromUtf8("Código de retorno"), 90},
    {"MANIF_XMOTIVO", "Motivo do retorno", 240},
    {"DOCXML_RECUSA", "XML recusado", 300},
};

// Searches by field name, so Coluna("SITUACAO") gives 2 and Coluna("CNPJCPF") gives 10. A name
// that is not listed gives -1, which matches no painted column, so a misspelt name just leaves the
// cell with its raw text.
int Coluna(const char* campo) {
    for (int i = 0; i < kColunas.size(); ++i)
        if (kColunas[i].Campo == QLatin1String(campo))
            return i;
    return -1;
}

// The stored codes as the user reads them, the CNPJ/CPF punctuated, "Manifestado" a check box.
class TDelegadoDocumentos : public QStyledItemDelegate {
public:
    // The window is both Qt parent and data source: it deletes the delegate and provides the grid
    // and Lista that the delegate reads.
    explicit TDelegadoDocumentos(TfrmDistribuicaoDFeManutencao& Janela)
        : QStyledItemDelegate(&Janela), FJanela(Janela) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        const auto* modelo = FJanela.gridDados->Modelo();
        // The row being painted is a grid position and has to be mapped to a record of Lista
        // before values are read. Without a model or a matching record the cell keeps the base
        // class's text.
        const int registro = modelo ? modelo->PosicaoTabela(Indice.row()) : -1;
        if (registro < 0)
            return;
        const platform::db::MemoryTable& t = FJanela.Lista;
        // Reads the painted record by position and does not move the current record of Lista, on
        // which the command rules depend. A field the query did not return reads as empty.
        const auto valor = [&](const char* nome) {
            const int f = t.FieldIndex(QLatin1String(nome));
            return f < 0 ? QString() : Texto(t.ValueAt(registro, f));
        };
        const int c = Indice.column();
        // Only the painted text is replaced here; Lista keeps the stored codes, which
        // AtualizarAcoes compares.
        if (c == Coluna("SITUACAO"))
            Opcao->text = TextoSituacaoDFe(valor("SITUACAO"));
        else if (c == Coluna("OPERACAO"))
            Opcao->text = TextoOperacaoDFe(valor("OPERACAO"));
        else if (c == Coluna("CNPJCPF"))
            Opcao->text = valor("CNPJCPF").isEmpty()
                              ? QString()
                              : platform::fxutil::FormatarCPFouCNPJ(valor("CNPJCPF"));
        else if (c == Coluna("MANIFESTADO")) {
            Opcao->features |= QStyleOptionViewItem::HasCheckIndicator;
            // Only "S" ticks the box, so "N" and NULL look the same here although AtualizarAcoes
            // tells them apart. The text is cleared below so the stored letter is not drawn beside
            // the box.
            Opcao->checkState =
                valor("MANIFESTADO") == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
            Opcao->text.clear();
        }
    }

private:
    TfrmDistribuicaoDFeManutencao& FJanela;
};

QAction* Acao(QWidget* Dono, const char* Nome, const QString& Texto, const QString& Dica) {
    auto* a = new QAction(Texto, Dono);
    a->setObjectName(QLatin1String(Nome));
    a->setToolTip(Dica);
    a->setStatusTip(Dica);
    // Actions start disabled, because no row exists until Abrir has loaded the list and
    // AtualizarAcoes has run.
    a->setEnabled(false);
    return a;
}

// Runs a command; its failure reaches the user as an error, the list keeping its rows.
void Executar(const std::function<void()>& f) {
    // EAbort ends the command silently, while other standard exceptions become an error box.
    // Handlers can therefore throw freely when started from an action, and nothing derived from
    // std::exception escapes into Qt's event loop.
    try {
        f();
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace

// A code without a translation is returned unchanged, so an unexpected value stays visible in the
// grid and an empty one stays empty.
QString TextoSituacaoDFe(const QString& s) {
    if (s == QLatin1String("A"))
        return QStringLiteral("Autorizado");
    if (s == QLatin1String("C"))
        return QStringLiteral("Cancelado");
    if (s == QLatin1String("D"))
        return QStringLiteral("Denegado");
    if (s == QLatin1String("E"))
        return QStringLiteral("Encerrado");
    if (s == QLatin1String("X"))
        return QStringLiteral("Arquivado");
    return s;
}

// Kept apart from the situation texts because the letters overlap: "E" is "Entrada" here but
// "Encerrado" as a situation.
QString TextoOperacaoDFe(const QString& o) {
    if (o == QLatin1String("E"))
        return QStringLiteral("Entrada");
    if (o == QLatin1String("S"))
        return QString::fromUtf8("Saída");
    return o;
}

// Replaces the hook for all windows, including those already open, since it is read at each click.
// Passing an empty function brings back the session's own preview.
void TfrmDistribuicaoDFeManutencao::DefinirVisualizacaoDanfe(TVisualizarDanfe Visualizar) {
    VisualizarDanfe() = std::move(Visualizar);
}

// Also process-wide. Whoever installs a function that captures local objects must reset it with an
// empty one before they die.
void TfrmDistribuicaoDFeManutencao::DefinirEscolhaArquivo(TEscolherArquivo Escolher) {
    EscolherArquivo() = std::move(Escolher);
}

// Builds the grid and the actions but touches no data, so DefinirDefinicao can still change the
// database definition before Abrir runs the first query.
TfrmDistribuicaoDFeManutencao::TfrmDistribuicaoDFeManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmDistribuicaoDFeManutencao"));
    setWindowTitle(m::kTituloDistribuicao);
    gridDados->DefinirColunas(kColunas);
    // setItemDelegate does not take ownership; the delegate is freed because the window is its
    // parent.
    gridDados->Visao()->setItemDelegate(new TDelegadoDocumentos(*this));

    btnConsultarNotasFiscaisConta =
        Acao(this, "btnConsultarNotasFiscaisConta", QStringLiteral("Consultar notas fiscais"),
             QString::fromUtf8("Consulta os documentos fiscais destinados à empresa."));
    btnManifestarOperacao =
        Acao(this, "btnManifestarOperacao", QString::fromUtf8("Manifestar Operação"),
             QString::fromUtf8("Abre as opções de manifestação do destinatário para a NF-e."));
    btnConsultarPorChave =
        Acao(this, "btnConsultarPorChave", QStringLiteral("Atualizar nota selecionada"),
             QStringLiteral("Consulta a chave de acesso para atualizar a nota selecionada."));
    btnArquivarDFe =
        Acao(this, "btnArquivarDFe", QStringLiteral("Arquiva nota selecionada"),
             QString::fromUtf8("Arquiva o documento fiscal selecionado na distribuição."));
    btnVisualizar = Acao(this, "btnVisualizar", QStringLiteral("Visualizar NF-e"),
                         QString::fromUtf8("Exibe a nota fiscal eletrônica selecionada."));
    BtnSalvarXML = Acao(this, "BtnSalvarXML", QStringLiteral("Salvar XML"),
                        QStringLiteral("Grava o XML da NF-e selecionada em arquivo."));
    btnCopiarChaveAcesso =
        Acao(this, "btnCopiarChaveAcesso", QStringLiteral("Copiar Chave NF-e"),
             QString::fromUtf8("Copia a chave de acesso da NF-e para a área de transferência."));
    // The same QAction object sits in the toolbar and in the menu, so one setEnabled call changes
    // both places. Copying the key is left out of this loop and appears only in the utilities
    // menu.
    for (QAction* a : {btnConsultarNotasFiscaisConta, btnManifestarOperacao, btnConsultarPorChave,
                       btnArquivarDFe, btnVisualizar, BtnSalvarXML}) {
        BarraFerramenta->addAction(a);
        men_Manutencao->addAction(a);
    }
    men_Utilitario->addAction(btnCopiarChaveAcesso);
    men_Utilitario->addAction(btnConsultarPorChave);
    // Every command goes through Executar. A handler called directly, not through its action, has
    // no such net and lets its exceptions reach the caller.
    const auto ligar = [this](QAction* a, void (TfrmDistribuicaoDFeManutencao::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { Executar([this, f] { (this->*f)(); }); });
    };
    ligar(btnConsultarNotasFiscaisConta,
          &TfrmDistribuicaoDFeManutencao::btnConsultarNotasFiscaisContaClick);
    ligar(btnManifestarOperacao, &TfrmDistribuicaoDFeManutencao::btnManifestarOperacaoClick);
    ligar(btnConsultarPorChave, &TfrmDistribuicaoDFeManutencao::btnConsultarPorChaveClick);
    ligar(btnArquivarDFe, &TfrmDistribuicaoDFeManutencao::btnArquivarDFeClick);
    ligar(btnVisualizar, &TfrmDistribuicaoDFeManutencao::btnVisualizarClick);
    ligar(BtnSalvarXML, &TfrmDistribuicaoDFeManutencao::BtnSalvarXMLClick);
    ligar(btnCopiarChaveAcesso, &TfrmDistribuicaoDFeManutencao::btnCopiarChaveAcessoClick);
    // The command rules depend on the focused record, so they are worked out again whenever the
    // grid reports a new one.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmDistribuicaoDFeManutencao::~TfrmDistribuicaoDFeManutencao() {
    // The flag goes up before the control is released, so that an AtualizarAcoes call arriving
    // during teardown returns before it touches actions or Lista. The control was built on this
    // derived window and is dropped while its members still exist.
    FDestruindo = true;
    AdotarControleCadastro(nullptr);
}

// Prepares the base window first, then the control, the export, the search and the first load.
// DefinirDefinicao has to be called earlier, because the first load already reads FDefinicao.
void TfrmDistribuicaoDFeManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                          bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(m::kTituloDistribuicao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmDistribuicaoDFeManutencao>>(*this));
    ConfigurarExportacao(m::kTituloDistribuicao, PodeExportar);
    using framework::TCampoBusca;
    using framework::TModoBusca;
    TCampoBusca chave = TCampoBusca::Criar(QStringLiteral("DOCCHAVE"), QStringLiteral("Chave NF-e"),
                                           TModoBusca::bmTextoExato, QString(), true);
    chave.TextoDireto = true;
    TCampoBusca numero = TCampoBusca::Criar(QStringLiteral("NUMERO"), QString::fromUtf8("Número"),
                                            TModoBusca::bmInteiroExato, QString(), true);
    numero.TextoDireto = true;
    // The order of the five fields is a contract with FiltrarDocumentos, which reads the values by
    // index: key 0, number 1, CNPJ/CPF 2, name 3, situation 4. The preselected "5" must also agree
    // with the Carregar(5, ...) below, or the search panel would show a different filter from the
    // one listed.
    ConfigurarBusca(
        m::kBuscaRapida,
        {chave, numero,
         TCampoBusca::Criar(QStringLiteral("CNPJCPF"), QStringLiteral("CNPJ / CPF"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("RAZAOSOCIAL"), QString::fromUtf8("Razão Social"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Escolha(QStringLiteral("ESTADO_DFE"), QString::fromUtf8("Situação"),
                              {{"1", "Autorizados"},
                               {"2", "Cancelados"},
                               {"3", "Denegados"},
                               {"4", "Manifestados"},
                               {"5", QString::fromUtf8("Sem manifestação conclusiva")},
                               {"6", QString::fromUtf8("Não importados")},
                               {"7", QString::fromUtf8("Já importados")},
                               {"8", QString::fromUtf8("Com documento XML")},
                               {"9", "Arquivados"}},
                              QStringLiteral("5"), true)},
        false, true, [this](const QString& texto, const QStringList& valores) {
            FiltrarDocumentos(texto, valores);
        });
    // The rows come from the distribution query, so the inherited new, edit and delete actions are
    // hidden; their handlers are empty in this window.
    for (QAction* a : {cad_Novo, cad_Editar, cad_Excluir})
        if (a)
            a->setVisible(false);
    // Abrir does not run under Executar, so a failed first load is caught here and shown as window
    // state. The window stays open, and the AtualizarAcoes call below still enables the query
    // command.
    try {
        Carregar(5, {}, QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    AtualizarAcoes();
}

// Replaces the whole list with the result of one query. The query goes into a separate table
// first, so if it throws, Lista, FSituacao and FBusca still hold the previous search.
void TfrmDistribuicaoDFeManutencao::Carregar(int Situacao, const TBuscaDistribuicaoDFe& Busca,
                                             const QString& Focar) {
    platform::db::MemoryTable nova;
    ConsultarDocumentosDistribuidos(nova, Situacao, Busca, FDefinicao);
    // The grid is locked while Lista is empty or half filled; it is released only after the
    // current record is settled.
    gridDados->setEnabled(false);
    Lista.Close();
    Lista.Clear();
    // The structure is copied from the result, so Lista follows whatever fields the query returns
    // and must be closed while they are added.
    for (int i = 0; i < nova.FieldCount(); ++i)
        Lista.AddField(nova.FieldDef(i));
    Lista.Open();
    for (int r = 0; r < nova.RecordCount(); ++r) {
        QVariantList linha;
        for (int i = 0; i < nova.FieldCount(); ++i)
            linha << nova.ValueAt(r, i);
        Lista.Append(linha);
    }
    // The fields were just added anew, so the display formats are put on them at every load, and
    // only when the query returned the field.
    if (Lista.FieldIndex(QStringLiteral("SERIE")) >= 0)
        Lista.FieldDefRef(QStringLiteral("SERIE")).displayFormat = QStringLiteral("000");
    if (Lista.FieldIndex(QStringLiteral("VALOR")) >= 0)
        Lista.FieldDefRef(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",#0.00");
    // Remembered only once the query has succeeded, so AtualizarLista repeats the last search that
    // worked.
    FSituacao = Situacao;
    FBusca = Busca;
    // The first record is the starting point, and Locate then looks for the requested key. Its
    // result is not checked, because the key may rightly have left the list, for example after an
    // archive under filter 5.
    Lista.First();
    if (!Focar.isEmpty())
        Lista.Locate({QStringLiteral("DOCCHAVE")}, {Focar});
    // A reload can happen while a tab is shown over the list, and then the grid has to stay
    // locked.
    gridDados->setEnabled(!CadastroExibido());
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Turns the search panel's values into a query. For example {"", "108", "", "DOR H", ""} gives
// number 108, name "DOR H" and situation 0, with the other criteria empty.
void TfrmDistribuicaoDFeManutencao::FiltrarDocumentos(const QString& Texto,
                                                      const QStringList& Valores) {
    TBuscaDistribuicaoDFe b;
    b.Texto = Texto.trimmed();
    // A list shorter than five values is accepted; the absent ones read as empty.
    const auto valor = [&](int i) { return i < Valores.size() ? Valores[i].trimmed() : QString(); };
    b.Chave = valor(0);
    b.Numero = valor(1);
    b.Documento = valor(2);
    b.RazaoSocial = valor(3);
    bool ok = false;
    // An empty or non-numeric choice falls back to 0, which lists every situation, not to the
    // initial 5.
    int situacao = valor(4).toInt(&ok);
    if (!ok)
        situacao = 0;
    // The focused key is taken as a copy before Carregar clears Lista, which is what allows the
    // same row to be found again.
    Carregar(situacao, b, ChaveFocada());
}

void TfrmDistribuicaoDFeManutencao::AtualizarLista() {
    Carregar(FSituacao, FBusca, ChaveFocada());
}

// Guards every read of the current record, which does not exist while Lista is closed, empty or
// without a position.
bool TfrmDistribuicaoDFeManutencao::TemLinha() const {
    return Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0;
}

// Without a row this yields an invalid QVariant, which converts to 0 or to an empty string, so
// callers can read values without checking first.
QVariant TfrmDistribuicaoDFeManutencao::Valor(const char* Campo) const {
    return TemLinha() ? Lista.Value(QLatin1String(Campo)) : QVariant();
}

QString TfrmDistribuicaoDFeManutencao::ChaveFocada() const {
    return Texto(Valor("DOCCHAVE"));
}

// Derives every command's state from the focused record. A note with MANIFESTADO "N" can be
// manifested; one with "S" only while just awareness is registered; a NULL is neither, so both
// manifestation and refresh stay off.
void TfrmDistribuicaoDFeManutencao::AtualizarAcoes() {
    if (FDestruindo)
        return;
    const bool linha = TemLinha();
    const QString manifestado = Texto(Valor("MANIFESTADO"));
    const bool ciencia = Valor("CIENCIA_REGISTRADA").toInt() == 1;
    const bool xml = Valor("TEM_XML").toInt() == 1;
    // The query needs no row: it is how an empty list gets its first documents.
    btnConsultarNotasFiscaisConta->setEnabled(true);
    btnManifestarOperacao->setEnabled(linha && !ChaveFocada().isEmpty() &&
                                      (manifestado == QLatin1String("N") || ciencia));
    // Archiving depends on the situation alone. An archived note that still has "N" therefore
    // keeps the manifestation command while losing this one.
    btnArquivarDFe->setEnabled(linha && Texto(Valor("SITUACAO")) != QLatin1String("X"));
    // Refresh serves notes already manifested whose XML has not been stored yet; once TEM_XML is
    // 1, viewing and saving take its place.
    btnConsultarPorChave->setEnabled(linha && manifestado == QLatin1String("S") && !xml);
    btnVisualizar->setEnabled(linha && xml);
    BtnSalvarXML->setEnabled(linha && xml);
    btnCopiarChaveAcesso->setEnabled(linha);
}

void TfrmDistribuicaoDFeManutencao::AtualizarClick() {
    if (TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja atualizar os dados?")) !=
        framework::mrYes)
        return;
    // This handler is not wired through ligar in the constructor, so it uses Executar itself to
    // turn a failed reload into a message.
    Executar([this] { AtualizarLista(); });
}

// An open tab may hold an answer not yet stored, so it has to be ended before the window may
// close. The QPointers read as null once a tab has been deleted.
bool TfrmDistribuicaoDFeManutencao::PodeFechar() const {
    return !FEditorConsulta && !FEditorManifestacao &&
           framework::TfrmBasicaManutencao::PodeFechar();
}

QString TfrmDistribuicaoDFeManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

// Shows the refusal itself, so callers only need to return when it gives false.
bool TfrmDistribuicaoDFeManutencao::ExigirDireito() {
    // The query, the manifestation (a legal act under the company's certificate), the
    // refresh and the archive change the received notes: the edit right.
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        return true;
    TMensagemControl::ShowAviso(m::kTituloDistribuicao, m::kSemPermissao);
    return false;
}

void TfrmDistribuicaoDFeManutencao::btnManifestarOperacaoClick() {
    // The enabled state is tested again because the handler is public and can be called without
    // its action.
    if (FEditorConsulta || FEditorManifestacao || !btnManifestarOperacao->isEnabled())
        return;
    if (!ExigirDireito())
        return;
    const QString chave = ChaveFocada();
    // A key without a stored session gets a default-constructed one, meaning a fresh
    // manifestation. A session waiting to be stored is handed to the new tab, which can finish it
    // without sending again.
    TSessaoManifestacaoDFe sessao = FManifestacoesPendentes.value(chave);
    // A request went out and its outcome is unknown, so a second one is refused for this key as
    // long as the window lives.
    if (sessao.Estado == E::emSemRetorno) {
        TMensagemControl::ShowAviso(mensagens_manifestacao::kTituloManifestacaoDFe,
                                    m::kConfiraSEFAZ);
        return;
    }
    auto* aba = new TfrmDistribuicaoDFeManifestar(
        chave, Texto(Valor("CNPJCPF")), Valor("EMISSAO").toDateTime(), Texto(Valor("RAZAOSOCIAL")),
        Valor("VALOR").toDouble(), sessao, this, FDefinicao);
    try {
        // Awareness is already registered, so the tab is limited to the conclusive kinds before it
        // is shown.
        if (Valor("CIENCIA_REGISTRADA").toInt() == 1)
            aba->RestringirAConclusivas();
        // Set before the tab is shown, because the callbacks and PodeFechar find the tab through
        // this pointer.
        FEditorManifestacao = aba;
        MostrarCadastro(
            aba, [this] { ConfirmarManifestacao(); }, [this] { CancelarManifestacao(); });
    } catch (const std::exception& e) {
        // The pointer is cleared before the tab is deleted, and the error goes to the window
        // state. The exception ends here and does not travel on to Executar.
        FEditorManifestacao = nullptr;
        delete aba;
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmDistribuicaoDFeManutencao::ConfirmarManifestacao() {
    TfrmDistribuicaoDFeManifestar* aba = FEditorManifestacao;
    if (!aba)
        return;
    // The right is checked again where the send runs.
    if (aba->Sessao().Estado == E::emDisponivel && !ExigirDireito())
        return;
    // False covers a declined confirmation as well as a failed send or store. The tab stays open
    // for another try, and the session is copied at once if its state must outlive the tab.
    if (!aba->RegistrarManifestacao()) {
        GuardarSessaoPendente();
        return;
    }
    // The answer is stored, so the pending entry goes. The key is read from the tab and therefore
    // has to be used before EncerrarCadastro.
    FManifestacoesPendentes.remove(aba->ChaveAcesso());
    FEditorManifestacao = nullptr;
    EncerrarCadastro();
    // Reloading comes after the tab is ended, since Carregar frees the grid only when no tab is
    // shown.
    Executar([this] { AtualizarLista(); });
}

void TfrmDistribuicaoDFeManutencao::CancelarManifestacao() {
    // The session lives in the tab, so it must be copied before the tab is closed.
    GuardarSessaoPendente();
    FEditorManifestacao = nullptr;
    EncerrarCadastro();
    AtualizarAcoes();
}

void TfrmDistribuicaoDFeManutencao::GuardarSessaoPendente() {
    TfrmDistribuicaoDFeManifestar* aba = FEditorManifestacao;
    if (!aba)
        return;
    const E estado = aba->Sessao().Estado;
    // Only two states are worth keeping: an answer received but not stored, and a request without
    // a known outcome. A session that sent nothing is dropped, so the key starts fresh next time.
    if (estado == E::emPendenteDeGravacao || estado == E::emSemRetorno)
        FManifestacoesPendentes.insert(aba->ChaveAcesso(), aba->Sessao());
}

void TfrmDistribuicaoDFeManutencao::btnConsultarNotasFiscaisContaClick() {
    if (FEditorConsulta || FEditorManifestacao)
        return;
    if (!ExigirDireito())
        return;
    auto* aba = new TfrmDistribuicaoDFeConsultar(this, FDefinicao);
    try {
        // Loading may throw before the tab is shown. The handler below then clears the pointer,
        // deletes the tab and rethrows, leaving the message to Executar.
        aba->Carregar();
        FEditorConsulta = aba;
        MostrarCadastro(
            aba, [this] { ConfirmarConsulta(); }, [this] { FecharConsulta(); });
    } catch (...) {
        FEditorConsulta = nullptr;
        delete aba;
        throw;
    }
}

void TfrmDistribuicaoDFeManutencao::ConfirmarConsulta() {
    TfrmDistribuicaoDFeConsultar* aba = FEditorConsulta;
    if (!aba || !ExigirDireito())
        return;
    bool completa = false;
    try {
        completa = aba->ConsultarDocumentos();
    } catch (const std::exception& e) {
        // The pages stored before the refusal stay; the tab shows the NSU reached.
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // An incomplete query, such as one the user declined to start, leaves the tab open with
    // nothing reloaded.
    if (!completa)
        return;
    // The refused documents are copied before FecharConsulta ends the tab that holds them. The
    // list is reloaded before the closing message appears.
    const QStringList recusados = aba->Recusados();
    FecharConsulta();
    TMensagemControl::ShowInformacao(
        m::kTituloDistribuicao,
        recusados.isEmpty()
            ? m::kSemMaisDocumentos
            : m::kSemMaisDocumentos + QStringLiteral("\r\n\r\n") +
                  m::kDocumentosRecusados.arg(recusados.join(QStringLiteral("\r\n"))));
}

void TfrmDistribuicaoDFeManutencao::FecharConsulta() {
    TfrmDistribuicaoDFeConsultar* aba = FEditorConsulta;
    // Asked before the pointer is cleared. A query that stopped midway may already have stored
    // pages, so cancelling the tab after it also reloads the list; an unused tab only refreshes
    // the commands.
    const bool consultou = aba && aba->Consultou();
    FEditorConsulta = nullptr;
    EncerrarCadastro();
    if (consultou)
        Executar([this] { AtualizarLista(); });
    else
        AtualizarAcoes();
}

void TfrmDistribuicaoDFeManutencao::btnConsultarPorChaveClick() {
    if (FEditorConsulta || FEditorManifestacao || !btnConsultarPorChave->isEnabled())
        return;
    if (!ExigirDireito())
        return;
    const QString chave = ChaveFocada();
    const QString nsu = Texto(Valor("NSU"));
    const TEmpresaDistribuicaoDFe empresa = LerEmpresaDistribuicao(FDefinicao);
    std::unique_ptr<ISessaoNFeDFe> sessao = CriarSessaoNFeDFe();
    bool achou = false;
    framework::TAoProgressoFiscal progresso;
    framework::ExecutarComProgressoFiscal(progresso, [&] {
        // The session is given the progress callback just for this call, and it is taken away
        // again before progresso goes out of scope.
        sessao->DefinirProgresso(progresso);
        achou = AtualizarDocumentoPorNSU(sessao->NFe(), empresa, chave, nsu, FDefinicao);
        sessao->DefinirProgresso({});
    });
    // Nothing found is an expected outcome shortly after a manifestation, so the user is told to
    // try later and the list is not reloaded.
    if (!achou) {
        TMensagemControl::ShowErro(m::kNenhumXML);
        return;
    }
    AtualizarLista();
}

void TfrmDistribuicaoDFeManutencao::btnArquivarDFeClick() {
    if (FEditorConsulta || FEditorManifestacao || !btnArquivarDFe->isEnabled())
        return;
    if (!ExigirDireito())
        return;
    // The key is read before the question is shown, so the archive acts on the note that was
    // focused at the click.
    const QString chave = ChaveFocada();
    if (TMensagemControl::ShowConfirmacao(m::kConfirmaArquivamento) != framework::mrYes)
        return;
    ArquivarDocumentoDistribuido(chave, FDefinicao);
    AtualizarLista();
}

void TfrmDistribuicaoDFeManutencao::btnVisualizarClick() {
    if (!btnVisualizar->isEnabled())
        return;
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    // One read yields both forms: the text for the session's preview and the raw bytes for a
    // viewer handed in by the program.
    const QString xml = LerXMLDocumentoDistribuido(ChaveFocada(), &bytes, FDefinicao);
    if (xml.trimmed().isEmpty())
        return;
    if (VisualizarDanfe()) {
        // Caught here so that the viewer's failure appears in a box titled for printing, not in
        // Executar's general error box.
        try {
            VisualizarDanfe()(this, bytes.data());
        } catch (const std::exception& e) {
            TMensagemControl::ShowCaixa(platform::db::ErrorText(e), QStringLiteral("Imprimir NF-e"),
                                        framework::MB_ICONERROR);
        }
        return;
    }
    // The session is created only on this path; with a viewer installed none is needed.
    std::unique_ptr<ISessaoNFeDFe> sessao = CriarSessaoNFeDFe();
    if (!sessao->VisualizarDANFE(xml))
        TMensagemControl::ShowCaixa(m::kNaoLeuNota, QStringLiteral("Imprimir NF-e"),
                                    framework::MB_ICONERROR);
}

void TfrmDistribuicaoDFeManutencao::BtnSalvarXMLClick() {
    if (!BtnSalvarXML->isEnabled())
        return;
    const QString chave = ChaveFocada();
    QBuffer dados;
    dados.open(QIODevice::WriteOnly);
    // Thrown, not shown directly: Executar displays it when the command came from its action.
    if (LerXMLDocumentoDistribuido(chave, &dados, FDefinicao).trimmed().isEmpty())
        throw platform::base::EErro(m::kSemXMLSalvar);
    // The key names the file only in its own shape.
    const QString sugestao =
        (dfe::ChaveAcessoBemFormada(chave) ? chave : QString()) + QStringLiteral("-nfe.xml");
    // An empty path, from the hook or the dialog, means the user cancelled, and the handler ends
    // without a message.
    const QString arquivo = EscolherArquivo() ? EscolherArquivo()(this, sugestao)
                                              : QFileDialog::getSaveFileName(
                                                    this, QStringLiteral("Salvar XML"), sugestao,
                                                    QStringLiteral("Arquivos XML (*.XML)"));
    if (arquivo.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // save leaves an existing file intact. Comparing the byte count catches a short write. The raw
    // buffer is written, not the decoded text, to keep the stored bytes unchanged.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados.data()) != dados.data().size() ||
        !f.commit()) {
        TMensagemControl::ShowErro(m::kErroSalvarXML + f.errorString());
        return;
    }
    TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                     m::kArquivoSalvo.arg(arquivo));
}

void TfrmDistribuicaoDFeManutencao::btnCopiarChaveAcessoClick() {
    // The command is enabled for any row, so a row with an empty key ends here and leaves the
    // clipboard as it was.
    const QString chave = ChaveFocada();
    if (chave.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(chave);
    TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), m::kChaveCopiada);
}

}  // namespace purchasing
