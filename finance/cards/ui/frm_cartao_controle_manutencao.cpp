// The card receivables' list: its filters, the operations read in the list and the settlement and
// cancelling of a card operation.
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include "finance/cards/store/controle_cartao.h"
#include "finance/cards/store/liquidacao_cartao.h"
#include "finance/cards/ui/frm_cartao_controle.h"
#include "finance/cards/ui/frm_configura_cartao.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/frm_lancamentos_manutencao.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// Here "C" means credit, while in the situation column the same letter means cancelled, so the two
// caption functions cannot be exchanged.
QString ExibirTipoCartaoLista(const QString& Tipo) {
    if (Tipo == QLatin1String("D"))
        return QString::fromUtf8("Débito");
    if (Tipo == QLatin1String("C"))
        return QString::fromUtf8("Crédito");
    return Tipo;
}

// The texts of the list's columns: the code in six digits, the type's caption, the document
// formatted.
std::optional<QString> TextoColunaCartao(int Coluna, const QVariant& Valor) {
    // Coluna is the position in the list given to DefinirColunas in the constructor: 0 is the
    // code, 3 the type and 13 the document. Inserting or moving a column there means changing
    // these numbers too. Code 42 becomes "000042", and a code longer than six digits is kept
    // whole.
    if (Coluna == 0 && !Valor.toString().isEmpty())
        return Valor.toString().rightJustified(6, QLatin1Char('0'));
    // A null type returns an empty text, which is still a value, unlike the nullopt at the end
    // that says this function has no text for the column.
    if (Coluna == 3)
        return Valor.isNull() ? QString() : ExibirTipoCartaoLista(Valor.toString());
    if (Coluna == 13 && !Valor.toString().isEmpty())
        return platform::fxutil::FormatarCPFouCNPJ(Valor.toString());
    return std::nullopt;
}

void AdicionarParcela(platform::db::MemoryTable& t) {
    // "parcela": instalment and count as 01/03.
    platform::db::MemoryTable copia = t;
    // The field is added before Open so that the opened copy has a "parcela" column to write to.
    platform::db::MemoryField f;
    f.name = QStringLiteral("parcela");
    f.size = 12;
    copia.AddField(f);
    copia.Open();
    const int numero = copia.FieldIndex(QStringLiteral("CTC_PARCNUMERO"));
    const int quantidade = copia.FieldIndex(QStringLiteral("CTC_PARCQUANTIDADE"));
    for (int i = 0; i < copia.RecordCount(); ++i) {
        // SetValue writes to the current record, so the cursor must follow the loop, while ValueAt
        // reads by row number. Instalment 3 of 12 becomes "03/12"; the width of 2 is a minimum, so
        // 100 would keep its three digits.
        copia.MoveTo(i);
        copia.SetValue(QStringLiteral("parcela"),
                       QStringLiteral("%1/%2")
                           .arg(copia.ValueAt(i, numero).toInt(), 2, 10, QLatin1Char('0'))
                           .arg(copia.ValueAt(i, quantidade).toInt(), 2, 10, QLatin1Char('0')));
    }
    // Puts the cursor back on the first record, since the loop leaves it on the last one, and then
    // replaces the caller's table with the finished copy.
    copia.First();
    t = copia;
}

}  // namespace

// The two names given to the base class are the key field and the situation field of the list. The
// controls are created before the actions and signals that use them, and the reset comes last
// because it touches them all.
TfrmCartaoControleManutencao::TfrmCartaoControleManutencao(QWidget* parent)
    : TfrmLancamentosManutencao(parent, QStringLiteral("CTC_IDCARTAOCONTROLE"),
                                QStringLiteral("CTC_SITUACAO")) {
    setObjectName(QStringLiteral("frmCartaoControleManutencao"));
    setWindowTitle(QString::fromUtf8("Controle de cartão"));
    // The order matters beyond the screen, because TextoColunaCartao recognises columns by
    // position. "parcela" is not read by the query's own field names: AdicionarParcela creates it
    // on each reload.
    gridDados->DefinirColunas({{"CTC_IDCARTAOCONTROLE", QString::fromUtf8("Código"), 70},
                               {"CTC_CARTAO", QString::fromUtf8("Cartão"), 140},
                               {"CRT_FINANCEIRA", QStringLiteral("Financeira"), 140},
                               {"CTC_CARTIPO", QStringLiteral("Tipo"), 70},
                               {"CTC_DTTRANSACAO", QString::fromUtf8("Emissão"), 85},
                               {"CTC_DTVENCIMENTO", QStringLiteral("Vencimento"), 85},
                               {"CTC_DTLIQUIDACAO", QString::fromUtf8("Liquidação"), 85},
                               {"parcela", QStringLiteral("Parcela "), 65},
                               {"CTC_DTCANCELAMENTO", QStringLiteral("Cancelam."), 85},
                               {"CTC_VALOR", QStringLiteral("Valor"), 90},
                               {"CTC_NSU", QStringLiteral("NSU"), 100},
                               {"CTC_AUTORIZACAO", QString::fromUtf8("Autorização"), 100},
                               {"CTC_CLIRAZAOSOCIAL", QStringLiteral("Cliente"), 200},
                               {"CTC_CLICNPJCPF", QStringLiteral("CNPJ / CPF"), 130},
                               {"CTC_ECFNUMERO", QStringLiteral("ECF"), 50},
                               {"CTC_ECFCUPOM", QStringLiteral("Cupom"), 60},
                               {"CTC_TERMINAL", QStringLiteral("Terminal"), 120}});
    gridDados->Visao()->setItemDelegate(new TDelegadoLancamentos(*this, TextoColunaCartao));
    DefinirSelecaoMultipla(true);

    // The filter panel.
    auto* filtro = new QWidget(pnFiltros);
    auto* g = new QGridLayout(filtro);
    rdgSituacao =
        new registrations::TGrupoOpcoes(QString::fromUtf8("Situação"),
                                        {{QStringLiteral("Todos"), QString()},
                                         {QStringLiteral("Aberto"), QStringLiteral("A")},
                                         {QStringLiteral("Liquidado"), QStringLiteral("L")},
                                         {QStringLiteral("Cancelado"), QStringLiteral("C")}},
                                        4, filtro);
    rdgSituacao->setObjectName(QStringLiteral("rdgSituacao"));
    rdgTipo = new registrations::TGrupoOpcoes(QStringLiteral("Tipo"),
                                              {{QStringLiteral("Todos"), QString()},
                                               {QString::fromUtf8("Débito"), QStringLiteral("D")},
                                               {QString::fromUtf8("Crédito"), QStringLiteral("C")}},
                                              3, filtro);
    rdgTipo->setObjectName(QStringLiteral("rdgTipo"));
    MontarPeriodo(filtro, "cbxTipoData",
                  {QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"),
                   QString::fromUtf8("Liquidação")},
                  "edtDataIni", "edtDataFim");
    // The base class holds the period controls, so these pointers can be taken only after
    // MontarPeriodo has created them.
    cbxTipoData = TipoDataPeriodo();
    edtDataIni = InicioPeriodo();
    edtDataFim = FimPeriodo();
    edtNSU = new QLineEdit(filtro);
    edtNSU->setObjectName(QStringLiteral("edtNSU"));
    edtNSU->setMaxLength(15);
    cboCartaoFiltro = new QComboBox(filtro);
    cboCartaoFiltro->setObjectName(QStringLiteral("cboCartaoFiltro"));
    g->addWidget(rdgSituacao, 0, 0, 1, 5);
    g->addWidget(rdgTipo, 1, 0, 1, 5);
    PosicionarPeriodo(g, 2);
    g->addWidget(new QLabel(QStringLiteral("NSU :"), filtro), 3, 0);
    g->addWidget(edtNSU, 3, 1, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Cartão"), filtro), 4, 0);
    g->addWidget(cboCartaoFiltro, 4, 1, 1, 4);
    InstalarFiltro(filtro);

    Cad_Liquidacao = NovaAcao("Cad_Liquidacao", QString::fromUtf8("Liquidar lançamento"),
                              QString::fromUtf8("Inicia a liquidação do lançamento de cartão "
                                                "selecionado."));
    Cad_Cancelamento = NovaAcao("Cad_Cancelamento", QString::fromUtf8("Cancelar lançamento"),
                                QString::fromUtf8("Solicita o cancelamento do lançamento de cartão "
                                                  "selecionado."));
    ConfiguraOpcoes =
        NovaAcao("ConfiguraOpcoes", QStringLiteral("Configurar baixa"),
                 QString::fromUtf8("Abre as opções de baixa dos lançamentos de cartão."));
    // Enabled once here, since AtualizarAcoes does not manage this action: the options do not
    // depend on the focused row.
    ConfiguraOpcoes->setEnabled(true);
    LigarComAviso(Cad_Liquidacao, [this] { Cad_LiquidacaoClick(); });
    LigarComAviso(Cad_Cancelamento, [this] { Cad_CancelamentoClick(); });
    LigarComAviso(ConfiguraOpcoes, [this] { ConfiguraOpcoesClick(); });
    // Moving to another row may change the situation, and with it which operations are allowed.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });

    // The legend of the row colours.
    if (QStatusBar* barra = findChild<QStatusBar*>()) {
        // The legend's red, #AB2836, is the colour CorOutraSituacao returns for cancelled rows;
        // changing one without the other would make the legend misleading. A window with no status
        // bar goes without the legend.
        for (const auto& [texto, cor] :
             {std::pair{QStringLiteral("Abertas"), QStringLiteral("#005B9F")},
              std::pair{QStringLiteral("Liquidada"), QStringLiteral("#176447")},
              std::pair{QStringLiteral("Cancelada"), QStringLiteral("#AB2836")}}) {
            auto* l = new QLabel(
                QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2").arg(cor, texto),
                barra);
            barra->addPermanentWidget(l);
        }
    }
    LimparControles();
}

// Runs while the members of this class, FOperacao among them, still exist. C++ destroys them
// before the base class destructor starts, so leaving this call to the base would be too late for
// anything that reaches them.
TfrmCartaoControleManutencao::~TfrmCartaoControleManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmCartaoControleManutencao::LimparControles() {
    rdgSituacao->DefinirValor(QString());
    rdgTipo->DefinirValor(QString());
    PeriodoPadrao();
    edtNSU->clear();
    cboCartaoFiltro->setCurrentIndex(0);
}

// The code is searched as an exact integer, while customer and authorization match on any part of
// the text.
void TfrmCartaoControleManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                         bool PodeExportar) {
    AbrirLista<TfrmCartaoControleManutencao>(
        Permissoes, PodeExportar, QString::fromUtf8("Controle de cartão"),
        QString::fromUtf8("Buscar por código, cliente ou autorização"),
        {framework::TCampoBusca::Criar(QStringLiteral("CTC_IDCARTAOCONTROLE"),
                                       QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("CTC_CLIRAZAOSOCIAL"),
                                       QStringLiteral("Cliente"), framework::TModoBusca::bmContem,
                                       QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("CTC_AUTORIZACAO"),
                                       QString::fromUtf8("Autorização"),
                                       framework::TModoBusca::bmContem, QString(), true)});
    cboCartaoFiltro->clear();
    cboCartaoFiltro->addItem(QStringLiteral("Todos"));
    cboCartaoFiltro->addItems(ListarDescricoesCartoes());
    // Clears the controls again now that the combo has items. It must come before the next line,
    // which takes the first applied filter from what the controls show.
    LimparControles();
    IniciarFiltro(FFiltroAplicado, FiltroDosControles());
}

// Ends without a window when the user has no right to the menu item or when
// PodeAbrirNovaAbaFocando refuses a new tab. The window exists only after both checks.
void TfrmCartaoControleManutencao::AbrirComNavegacao(QWidget* Dono, const QString& Menu,
                                                     std::function<void()> AbrirCartoes,
                                                     std::function<void()> AbrirTerminais) {
    framework::TPermissoesCadastroSimples permissoes;
    bool exportar = false;
    if (!framework::PermissoesMenuUsuario(Menu, permissoes, exportar))
        return;
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject))
        return;
    auto* janela = new TfrmCartaoControleManutencao(Dono);
    // If opening fails, for example in a query, the half-prepared window is deleted and the same
    // exception goes on to the caller. The two callbacks are stored after Abrir, so nothing in
    // Abrir may count on them.
    try {
        janela->Abrir(permissoes, exportar);
        janela->FAbrirCartoes = std::move(AbrirCartoes);
        janela->FAbrirTerminais = std::move(AbrirTerminais);
        janela->Exibir();
    } catch (...) {
        delete janela;
        throw;
    }
}

// Collects the controls without validating them; AplicarPeriodo does that. The card is passed by
// its description, since the combo holds no codes, and index 0 or -1 leaves it empty.
TFiltroControleCartao TfrmCartaoControleManutencao::FiltroDosControles() const {
    TFiltroControleCartao f;
    f.Situacao = rdgSituacao->Valor();
    f.Tipo = rdgTipo->Valor();
    LerPeriodo(f);
    if (cboCartaoFiltro->currentIndex() > 0)
        f.Cartao = cboCartaoFiltro->currentText();
    f.NSU = edtNSU->text();
    return f;
}

void TfrmCartaoControleManutencao::AplicarPeriodo() {
    const TFiltroControleCartao f = FiltroDosControles();
    // Validation comes before the exchange, so an exception here leaves FFiltroAplicado as it was
    // and the list keeps matching its filter.
    ValidarFiltroControleCartao(f);
    TrocarFiltro(FFiltroAplicado, f);
    // With an NSU in the filter the window shows no applied period. An NSU made of spaces counts
    // as empty, so the period is still shown.
    if (f.NSU.trimmed().isEmpty())
        IndicarPeriodoAplicado(f.Inicio, f.Fim);
    else
        IndicarPeriodoAplicado({}, {});
}

void TfrmCartaoControleManutencao::AplicarFiltrosClick() {
    framework::TfrmBasicaManutencao::AplicarFiltrosClick();
}

void TfrmCartaoControleManutencao::ExibirPeriodoAplicado() {
    const TFiltroControleCartao& f = FFiltroAplicado;
    rdgSituacao->DefinirValor(f.Situacao);
    rdgTipo->DefinirValor(f.Tipo);
    ExibirPeriodo(f);
    edtNSU->setText(f.NSU);
    const int cartao = f.Cartao.isEmpty() ? 0 : cboCartaoFiltro->findText(f.Cartao);
    cboCartaoFiltro->setCurrentIndex(cartao < 0 ? 0 : cartao);
}

void TfrmCartaoControleManutencao::Recarregar(qint64 Posicionar) {
    // The position is worked out first, while the old list and its focused row are still there;
    // ExibirLista replaces them.
    const qint64 codigo = CodigoParaRecarregar(Posicionar);
    platform::db::MemoryTable t;
    ConsultarControleCartao(t, FFiltroAplicado);
    // Must precede ExibirLista, because the grid has a "parcela" column that the query result
    // needs to be given.
    AdicionarParcela(t);
    const int valor = t.FieldIndex(QStringLiteral("CTC_VALOR"));
    if (valor >= 0)
        t.FieldDefRef(valor).displayFormat = QStringLiteral("#,##0.00");
    ExibirLista(t, codigo);
    // After a reload the focused row may be another one, or the same one in a new situation, so
    // the actions are evaluated again.
    AtualizarAcoes();
}

// Turns the selected grid positions into codes through Lista, so it must be read before a reload
// changes the rows. With nothing selected the result is empty, and each caller handles that case.
QVector<qint64> TfrmCartaoControleManutencao::CodigosSelecionados() const {
    QVector<qint64> codigos;
    const int c = Lista.FieldIndex(QStringLiteral("CTC_IDCARTAOCONTROLE"));
    for (int p : gridDados->PosicoesSelecionadas())
        codigos.append(Lista.ValueAt(p, c).toLongLong());
    return codigos;
}

// Situations other than cancelled give an invalid QColor, meaning no colour is chosen here.
QColor TfrmCartaoControleManutencao::CorOutraSituacao(int, const QString& Situacao) const {
    if (Situacao == QLatin1String("C"))
        return QColor(0xAB, 0x28, 0x36);
    return {};
}

// Editing, deleting, settling and cancelling need an active list, a focused row and situation "A".
// On a settled row they are therefore off, while the first argument keeps adding an entry separate
// from the row.
void TfrmCartaoControleManutencao::AtualizarAcoes() {
    const bool editavel =
        Lista.Active() && Lista.RecNo() >= 0 && SituacaoAtual() == QLatin1String("A");
    // Comes before the lines below, which read cad_Editar: settling and cancelling are offered
    // only where editing is enabled.
    AtualizarAcoesCadastro(true, editavel, editavel);
    // FOperacao is a QPointer and returns to null by itself when the tab is destroyed, so the
    // operations become free again without a flag to reset.
    const bool livre = !FOperacao;
    Cad_Liquidacao->setEnabled(livre && editavel && cad_Editar->isEnabled());
    Cad_Cancelamento->setEnabled(livre && !FCancelamentoIncerto && editavel &&
                                 cad_Editar->isEnabled());
}

// An open operation tab keeps the window from closing, so an unfinished entry is not lost with it.
// Cad_LiquidacaoClick uses the same test to avoid opening a second operation.
bool TfrmCartaoControleManutencao::PodeFechar() const {
    return !FOperacao;
}

// Common path of the editor and settlement tabs. Confirmar does the work and answers whether the
// tab may close; Posicionar tells which entry to focus afterwards.
void TfrmCartaoControleManutencao::MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba,
                                                   std::function<bool()> Confirmar,
                                                   std::function<qint64()> Posicionar) {
    MostrarAba(FOperacao, Aba, [this, Confirmar, Posicionar] {
        // False keeps the tab open with what was typed. An exception also leaves before the
        // closing line, so a refused save does not lose the data.
        if (!Confirmar())
            return;
        // Posicionar is a function and not a number because a new entry has no code until it is
        // saved. It is evaluated before FecharAba starts, while the tab it reads from still
        // exists. An empty function gives 0, which keeps the list where it was.
        FecharAba(FOperacao, true, Posicionar ? Posicionar() : 0);
    });
}

// The right to include is checked here as well as on the action, since this public method can be
// called directly. Code 0 makes the editor start a new entry.
void TfrmCartaoControleManutencao::NovoClick() {
    if (FOperacao || !PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csIncluir))
        return;
    auto* aba = CriarAba<TfrmCartaoControleCadastro>(0);
    MostrarOperacao(
        aba, [aba] { return aba->SalvarRascunho(); }, [aba] { return aba->FCodigoGravado; });
}

// Code 0 means there is nothing to edit. Otherwise the path is the one of a new entry, with the
// saved code bringing the focus back to the same row.
void TfrmCartaoControleManutencao::EditarClick() {
    const qint64 codigo = CodigoParaEditar();
    if (codigo == 0)
        return;
    auto* aba = CriarAba<TfrmCartaoControleCadastro>(codigo);
    MostrarOperacao(
        aba, [aba] { return aba->SalvarRascunho(); }, [aba] { return aba->FCodigoGravado; });
}

// ExcluirFocado receives the question, the deletion to run and the text for an entry that is no
// longer open.
void TfrmCartaoControleManutencao::ExcluirClick() {
    ExcluirFocado(
        QString::fromUtf8("Deseja excluir o lançamento selecionado?"),
        [](qint64 Codigo) { return ExcluirLancamentoCartao(Codigo); },
        QString::fromUtf8("O lançamento selecionado não está aberto."));
}

void TfrmCartaoControleManutencao::Cad_LiquidacaoClick() {
    if (!PodeFechar() || !Cad_Liquidacao->isEnabled())
        return;
    const QVector<qint64> selecionados = CodigosSelecionados();
    // With no row or one row selected, the focused entry opens in the single tab; with two or
    // more, the batch tab takes all the selected codes. Three selected rows, for instance, give
    // one batch of three.
    if (selecionados.size() < 2) {
        const qint64 codigo = CodigoFocado();
        if (codigo == 0)
            return;
        auto* aba = CriarAba<TfrmCartaoControleLiquidacao>(codigo);
        // The code is captured by value, so the list can return to the settled entry without
        // asking the tab.
        MostrarOperacao(
            aba, [aba] { return aba->Confirmar(); }, [codigo] { return codigo; });
        return;
    }
    auto* aba = CriarAba<TfrmCartaoLiquidacaoML>(selecionados);
    // A batch has no single entry to return to, so the positioning function is left empty.
    MostrarOperacao(aba, [aba] { return aba->Confirmar(); }, {});
}

void TfrmCartaoControleManutencao::Cad_CancelamentoClick() {
    if (!Cad_Cancelamento->isEnabled() || CodigoFocado() == 0)
        return;
    // Cancelling works on the selected rows and falls back to the focused one when none is
    // selected. The focused code was checked above, so the list sent is not empty.
    QVector<qint64> codigos = CodigosSelecionados();
    if (codigos.isEmpty())
        codigos = {CodigoFocado()};
    // Yes/No with the question icon, "No" by default.
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("%1, deseja realmente cancelar os lançamentos selecionados?")
                .arg(framework::UsuarioSessao().Nome()),
            QStringLiteral("Cancelamento"), framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    try {
        TLiquidacaoCartaoFireDAC liquidacao;
        CancelarLancamentosCartao(liquidacao, codigos);
    } catch (const ECancelamentoCartaoIndeterminado&) {
        // The cancellation may have been recorded, so a repeat is blocked: the flag makes
        // AtualizarAcoes keep the action off on later row changes, and the next line turns it off
        // at once. The exception goes on to the caller, and the reload below is skipped.
        FCancelamentoIncerto = true;
        Cad_Cancelamento->setEnabled(false);
        throw;
    }
    // Shows the new situations and, through AtualizarAcoes, disables the operations on rows that
    // are no longer open.
    Recarregar();
}

// The dialog is modal and lives on the stack, so it is gone when exec returns. Its result is not
// used and the list is not reloaded.
void TfrmCartaoControleManutencao::ConfiguraOpcoesClick() {
    TfrmConfiguraCartao dialogo(this);
    dialogo.exec();
}

}  // namespace finance
