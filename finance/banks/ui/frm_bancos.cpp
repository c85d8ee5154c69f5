/*
 * Builds the bank and account registry windows and the editor tab each of them opens. Each
 * window's Abrir runs the base step first, then creates its own connection, a repository on it and
 * a typed control that makes editors from records and reads records back through callbacks. The
 * account editor borrows the window's two catalogue tables and a callback that refills them, so
 * its pick lists can be rebuilt while it is open. The control works on the connection, so both
 * window destructors let go of the control first.
 */
#include "finance/banks/ui/frm_bancos.h"

#include "finance/banks/store/repositorios_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/telefone_oito_ou_nove.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace finance {

using framework::IEditorCadastro;
using framework::TControleCadastroTipado;
using registrations::TGrupoOpcoes;
using registrations::TLookupCodigo;

namespace {

// The limit cuts text set by code as well as typed text, so a limit narrower than the stored value
// would show it shortened and Ler would read it back shortened.
QLineEdit* CampoTexto(QWidget* pai, const char* nome, int limite) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(limite);
    return e;
}

// The captions passed in are a character or so long, so the tooltip is what tells the user the
// action.
QToolButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// Adding the items to the layout makes them children of the new row widget, although they were
// created on the tab. Zero margins keep the row in line with the plain fields of the form, and the
// final stretch takes the spare width so the buttons stay beside their list.
QWidget* Linha(QWidget* pai, std::initializer_list<QWidget*> itens) {
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : itens)
        l->addWidget(i);
    l->addStretch();
    return w;
}

// One function shared by every account editor of the process, built on first use. While it is
// empty, AtualizarAcoesCatalogo asks for the session user's rights instead.
std::function<bool(framework::TPermissoesCadastroSimples&)>& PermissoesCatalogo() {
    static std::function<bool(framework::TPermissoesCadastroSimples&)> f;
    return f;
}

}  // namespace

// Rebuilding drops the current choice and may raise the list's change signal, so a caller that
// wants to keep the choice must read it before the call and select it again afterwards.
void PreencherLista(QComboBox& Lista, const platform::db::MemoryTable& Origem,
                    const QString& CampoCodigo, const QString& CampoTexto) {
    Lista.clear();
    // The empty choice carries an invalid QVariant, so it cannot be mistaken for a code. Two rows
    // in the table give three entries, row 0 sitting at index 1.
    Lista.addItem(QString(), QVariant());
    const int c = Origem.FieldIndex(CampoCodigo);
    const int t = Origem.FieldIndex(CampoTexto);
    // A column that is not in the table leaves the list with the empty choice alone and raises no
    // error.
    if (c < 0 || t < 0)
        return;
    // The shown text is trimmed, while the code is kept as the item's data just as the table holds
    // it.
    for (int i = 0; i < Origem.RecordCount(); ++i)
        Lista.addItem(Origem.ValueAt(i, t).toString().trimmed(), Origem.ValueAt(i, c));
}

// ---- Banks ----

TfrmBancoCadastroAba::TfrmBancoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmBancoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoTexto(tbsDados, "edCodigo", kLimiteCodigoBanco);
    edCodigo->setFixedWidth(80);
    edDescricao = CampoTexto(tbsDados, "edDescricao", kLimiteDescricaoBanco);
    edApelido = CampoTexto(tbsDados, "edApelido", kLimiteApelidoBanco);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Apelido *"), edApelido);
}

// An empty code marks a new bank and is the one case where the number can be typed.
void TfrmBancoCadastroAba::AbrirRegistro(const TDadosBanco& r) {
    edCodigo->setText(r.Codigo);
    lbCodigo->setText(r.Codigo);
    // The number identifies the bank for the rest of its life.
    edCodigo->setEnabled(r.Codigo.isEmpty());
    edDescricao->setText(r.Descricao);
    // The nickname travels in the record's Observacao; Ler and the grid column OBSERVACAO rely on
    // the same pairing.
    edApelido->setText(r.Observacao);
}

// The record is filled by position: code, description, nickname. Reordering the fields of
// TDadosBanco would swap the texts without a compile error. The code alone is trimmed here; the
// other two go on as typed.
TDadosBanco TfrmBancoCadastroAba::Ler() const {
    return {edCodigo->text().trimmed(), edDescricao->text(), edApelido->text()};
}

TfrmBancoManutencaoAba::TfrmBancoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmBancoManutencaoAba"));
    // Each entry names a field of the list, its caption and its width, so a name must match a
    // column the repository delivers.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 460},
                               {"OBSERVACAO", QStringLiteral("Apelido"), 140}});
}

// Conexao is a member of this class and is destroyed before anything the base class holds. Passing
// a null control here, while the connection still exists, keeps the control and its repository
// from outliving it.
TfrmBancoManutencaoAba::~TfrmBancoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

void TfrmBancoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // The connection comes before the repository, which is given the object itself and not a share
    // in its ownership.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioBancoTipado>(*Conexao);
    // What is particular to banks reaches the general control through these callbacks: make an
    // editor, read it, create, validate, identify and describe a record. The reading callback
    // casts by reference, so an editor of another type raises std::bad_cast instead of giving a
    // wrong record.
    registrations::IniciarControleLista<TDadosBanco>(
        *this, std::make_unique<TControleCadastroTipado<TDadosBanco>>(
                   *this, Lista, repositorio, PodeExportar, false,
                   [this](const TDadosBanco& r) -> IEditorCadastro* {
                       auto* aba = new TfrmBancoCadastroAba(this);
                       // The tab is already a child of the window, so after a failed fill it would
                       // stay there half built until the window closed. It is deleted at once and
                       // the same exception goes on to the caller.
                       try {
                           aba->AbrirRegistro(r);
                       } catch (...) {
                           delete aba;
                           throw;
                       }
                       return aba;
                   },
                   [](IEditorCadastro& e) { return dynamic_cast<TfrmBancoCadastroAba&>(e).Ler(); },
                   CriarBanco, ValidarBanco, BancoIdentificado, DescreverBanco));
}

// The account editor uses the same kMenuBanco to open this window and to look up the rights on it,
// so the three uses must stay in step.
TfrmBancoManutencaoAba* TfrmBancoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmBancoManutencaoAba>(AOwner, kMenuBanco);
}

// ---- Accounts ----

TfrmBancoContaCadastroAba::TfrmBancoContaCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmBancoContaCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    // The account code is never typed, unlike a bank's number. The disabled field still holds it,
    // and Ler takes it from there to keep the record's identity.
    edCodigo = CampoTexto(tbsDados, "edCodigo", 10);
    edCodigo->setEnabled(false);
    edCodigo->setFixedWidth(80);
    edBanco = new TLookupCodigo(tbsDados);
    edBanco->setObjectName(QStringLiteral("edBanco"));
    btBuscarBanco =
        Botao(tbsDados, "btBuscarBanco", QStringLiteral("..."), QStringLiteral("Buscar"));
    btEditarBanco = Botao(tbsDados, "btEditarBanco", QStringLiteral("E"), QStringLiteral("Editar"));
    btAdicionarBanco =
        Botao(tbsDados, "btAdicionarBanco", QStringLiteral("+"), QStringLiteral("Adicionar"));
    edAgencia = CampoTexto(tbsDados, "edAgencia", kLimiteAgencia);
    edNumero = CampoTexto(tbsDados, "edNumero", kLimiteNumeroConta);
    // Made without CampoTexto because the input mask, not a maximum length, decides how much fits.
    edTelefone = new QLineEdit(tbsDados);
    edTelefone->setObjectName(QStringLiteral("edTelefone"));
    // "(0xx" two digits ") " four digits "." four digits; only the digits are kept.
    edTelefone->setInputMask(QStringLiteral("(\\0\\x\\x00) 0000.0000;_"));
    // The mask has room for eight digits after the area code; this call makes the field take nine
    // as well, as in 47987654321.
    platform::ui::TelefoneOitoOuNoveDigitos(*edTelefone);
    edGerente = CampoTexto(tbsDados, "edGerente", kLimiteGerente);
    edNatureza = new TLookupCodigo(tbsDados);
    edNatureza->setObjectName(QStringLiteral("edNatureza"));
    btBuscarNatureza =
        Botao(tbsDados, "btBuscarNatureza", QStringLiteral("..."), QStringLiteral("Buscar"));
    rgTipo = new TGrupoOpcoes(QStringLiteral("Tipo de conta *"),
                              {{QStringLiteral("Corrente"), QStringLiteral("C")},
                               {QStringLiteral("Investimento"), QStringLiteral("I")},
                               {QString::fromUtf8("Poupança"), QStringLiteral("P")},
                               {QStringLiteral("Interno"), QStringLiteral("O")}},
                              4, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QStringLiteral("Banco *"),
                   Linha(tbsDados, {edBanco, btBuscarBanco, btEditarBanco, btAdicionarBanco}));
    campos->addRow(QString::fromUtf8("Agência *"), edAgencia);
    campos->addRow(QString::fromUtf8("Número da conta *"), edNumero);
    campos->addRow(QStringLiteral("Telefone"), edTelefone);
    campos->addRow(QStringLiteral("Gerente"), edGerente);
    campos->addRow(QString::fromUtf8("Natureza do lançamento *"),
                   Linha(tbsDados, {edNatureza, btBuscarNatureza}));
    // The group has its own title, so it is added without a label and spans both columns of the
    // form.
    campos->addRow(rgTipo);
    connect(btBuscarBanco, &QToolButton::clicked, this, [this] { BuscarCatalogo(edBanco); });
    connect(btBuscarNatureza, &QToolButton::clicked, this, [this] { BuscarCatalogo(edNatureza); });
    connect(btAdicionarBanco, &QToolButton::clicked, this, [this] { AbrirCadastroCatalogo(true); });
    connect(btEditarBanco, &QToolButton::clicked, this, [this] { AbrirCadastroCatalogo(false); });
    // Runs for a choice made by code as well as by the user, so the edit button follows the bank
    // even while the lists are being refilled.
    connect(edBanco, &QComboBox::currentIndexChanged, this, [this] { AtualizarAcoesCatalogo(); });
}

// An empty function brings back the session user's rights. Tabs already open keep their button
// states until AtualizarAcoesCatalogo next runs.
void TfrmBancoContaCadastroAba::DefinirPermissoesCatalogo(
    std::function<bool(framework::TPermissoesCadastroSimples&)> Permissoes) {
    PermissoesCatalogo() = std::move(Permissoes);
}

// Needs both table pointers, so Abrir sets them first. Banks are listed by nickname and natures by
// description, and both lists end up on the empty choice.
void TfrmBancoContaCadastroAba::CarregarCatalogos() {
    PreencherLista(*edBanco, *FBancos, QStringLiteral("CODIGO"), QStringLiteral("OBSERVACAO"));
    PreencherLista(*edNatureza, *FNaturezas, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
}

// The tables are kept by address, not copied: they must outlive the tab, and a refill by the
// window is seen without handing them over again. The lists have to be filled before a bank or
// nature can be selected in them.
void TfrmBancoContaCadastroAba::Abrir(const TRegistroBancoConta& r,
                                      const platform::db::MemoryTable& Bancos,
                                      const platform::db::MemoryTable& Naturezas,
                                      std::function<void()> RecarregarCatalogos) {
    FBancos = &Bancos;
    FNaturezas = &Naturezas;
    FRecarregarCatalogos = std::move(RecarregarCatalogos);
    CarregarCatalogos();
    const TDadosContaBancaria& c = r.ContaBancaria;
    edCodigo->setText(r.Codigo);
    lbCodigo->setText(r.Codigo);
    // Zero means nothing was chosen, so the empty entry stays selected; Ler gives zero back for
    // it.
    if (c.Banco > 0)
        edBanco->Selecionar(c.Banco);
    if (c.NaturezaLancamento > 0)
        edNatureza->Selecionar(c.NaturezaLancamento);
    edAgencia->setText(c.Agencia);
    // The account number is held in the record's Descricao and not in ContaBancaria.
    edNumero->setText(r.Descricao);
    // The stored digits are laid into the mask: 4733334444 is shown as (0xx47) 3333.4444.
    edTelefone->setText(c.Telefone);
    edGerente->setText(c.Gerente);
    rgTipo->DefinirValor(c.Tipo);
    // Settles the buttons on the final choice, whether or not the selection above raised a change
    // signal.
    AtualizarAcoesCatalogo();
}

// The inverse of Abrir. The phone loses everything but digits and then the mask's own zero:
// (0xx47) 3333.4444 gives 04733334444 and then 4733334444, while an empty field gives 0 and then
// an empty text.
TRegistroBancoConta TfrmBancoContaCadastroAba::Ler() const {
    TRegistroBancoConta r;
    r.Codigo = edCodigo->text();
    r.Descricao = edNumero->text();
    TDadosContaBancaria& c = r.ContaBancaria;
    c.Agencia = edAgencia->text();
    c.Gerente = edGerente->text();
    // The mask's leading "0" is no digit of the number.
    c.Telefone = edTelefone->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))).mid(1);
    c.Tipo = rgTipo->Valor();
    c.Banco = edBanco->CodigoInteiro();
    c.NaturezaLancamento = edNatureza->CodigoInteiro();
    return r;
}

void TfrmBancoContaCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    // Until Abrir has run there is no callback and the table pointers are null, so there is
    // nothing to reload from.
    if (!FRecarregarCatalogos)
        return;
    // Both codes are read before the refill because rebuilding a list clears its choice.
    const QVariant banco = edBanco->Codigo();
    const QVariant natureza = edNatureza->Codigo();
    // The lists are rebuilt only after the reload has succeeded. If it throws, the entries and
    // choices on screen stay as they were, the user gets a message and the tab remains usable.
    try {
        FRecarregarCatalogos();
        CarregarCatalogos();
        edBanco->Selecionar(banco);
        edNatureza->Selecionar(natureza);
        AtualizarAcoesCatalogo();
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ") +
            platform::db::ErrorText(e));
    }
}

// Searching here means dropping the list open. Focus goes to the list first, so the keyboard stays
// with it once the popup closes.
void TfrmBancoContaCadastroAba::BuscarCatalogo(QComboBox* Lista) {
    if (!Lista->isEnabled() || !Lista->isVisible())
        return;
    Lista->setFocus();
    Lista->showPopup();
}

// Opens the bank registry through its menu entry, with an invalid QVariant for a new bank or the
// picked code for an existing one. Editing with no bank picked does nothing. A bank added there
// reaches this list through AtualizarAoAtivarAba.
void TfrmBancoContaCadastroAba::AbrirCadastroCatalogo(bool Novo) {
    if (Novo) {
        TfrmBancoManutencaoAba::AbrirRegistroPeloMenu<TfrmBancoManutencaoAba>(window(), kMenuBanco,
                                                                              QVariant());
    } else if (edBanco->CodigoInteiro() > 0) {
        TfrmBancoManutencaoAba::AbrirRegistroPeloMenu<TfrmBancoManutencaoAba>(
            window(), kMenuBanco, edBanco->CodigoInteiro());
    }
}

void TfrmBancoContaCadastroAba::AtualizarAcoesCatalogo() {
    framework::TPermissoesCadastroSimples p;
    bool exportar = false;
    const bool achou = PermissoesCatalogo()
                           ? PermissoesCatalogo()(p)
                           : framework::PermissoesMenuUsuario(kMenuBanco, p, exportar);
    // When the rights cannot be found they are emptied, whatever the lookup left in them, so both
    // buttons end up disabled.
    if (!achou)
        p = {};
    btAdicionarBanco->setEnabled(p.Contem(framework::TAcaoCadastroSimples::csIncluir));
    // Editing needs a picked bank besides the right, while adding needs the right alone.
    btEditarBanco->setEnabled(p.Contem(framework::TAcaoCadastroSimples::csEditar) &&
                              edBanco->CodigoInteiro() > 0);
}

TfrmBancoContaManutencaoAba::TfrmBancoContaManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmBancoContaManutencaoAba"));
    // DESCRICAO holds the account number, and TIPO_NOME is no stored column:
    // TRepositorioContasLista computes it for the list.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 70},
                               {"DESCRICAO", QString::fromUtf8("Número da conta"), 150},
                               {"BANCO", QStringLiteral("Banco"), 150},
                               {"TIPO_NOME", QStringLiteral("Tipo de conta"), 120},
                               {"AGENCIA", QString::fromUtf8("Agência"), 90},
                               {"GERENTE", QStringLiteral("Gerente"), 160},
                               {"TELEFONE", QStringLiteral("Telefone"), 110},
                               {"SALDO_ATUAL", QStringLiteral("Saldo atual"), 110}});
}

// As in the bank window, the control goes while Conexao, Bancos and Naturezas still exist, since
// its callbacks and repository use them.
TfrmBancoContaManutencaoAba::~TfrmBancoContaManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

// Refills the two member tables in place, because open editors keep their addresses. It needs the
// connection made in Abrir. An error in the first load leaves the natures as they were.
void TfrmBancoContaManutencaoAba::RecarregarCatalogos() {
    CarregarBancos(*Conexao, Bancos);
    CarregarNaturezasConta(*Conexao, Naturezas);
}

namespace {

// The list of the registry with the type's caption beside its code.
class TRepositorioContasLista : public TRepositorioBancoContaRegistro {
public:
    using TRepositorioBancoContaRegistro::TRepositorioBancoContaRegistro;
    // The caption column is added for the listing only; any other read keeps the base class's
    // columns. The text built is ", case TIPO when 'C' then cast('Conta Corrente' as varchar(20))
    // ... else TIPO end as TIPO_NOME". Captions go straight into the SQL, so they must fit 20
    // characters and contain no single quote. A letter outside the four is shown as it is.
    QString ColunasAdicionais(bool Listagem) const override {
        QString s = TRepositorioBancoContaRegistro::ColunasAdicionais(Listagem);
        if (Listagem) {
            s += QStringLiteral(", case TIPO");
            for (const char* t : {"C", "P", "I", "O"})
                s += QStringLiteral(" when '%1' then cast('%2' as varchar(20))")
                         .arg(QLatin1String(t), ExibirTipoConta(QLatin1String(t)));
            s += QStringLiteral(" else TIPO end as TIPO_NOME");
        }
        return s;
    }
};

}  // namespace

void TfrmBancoContaManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                        bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioContasLista>(*Conexao);
    // Nothing above fills Bancos and Naturezas; that is left to the last callback, which the
    // control can run, and to an editor coming back to the front.
    registrations::IniciarControleLista<TRegistroBancoConta>(
        *this,
        std::make_unique<TControleCadastroTipado<TRegistroBancoConta>>(
            *this, Lista, repositorio, PodeExportar, false,
            [this](const TRegistroBancoConta& r) -> IEditorCadastro* {
                auto* aba = new TfrmBancoContaCadastroAba(this);
                try {
                    // The editor gets references to the window's tables and a callback that
                    // captures the window, so it must not outlive it; being its child sees to
                    // that.
                    aba->Abrir(r, Bancos, Naturezas, [this] { RecarregarCatalogos(); });
                } catch (...) {
                    delete aba;
                    throw;
                }
                return aba;
            },
            [](IEditorCadastro& e) { return dynamic_cast<TfrmBancoContaCadastroAba&>(e).Ler(); },
            CriarRegistroBancoConta, ValidarRegistroBancoConta, RegistroBancoContaIdentificado,
            DescreverRegistroBancoConta, [this] { RecarregarCatalogos(); }));
}

TfrmBancoContaManutencaoAba* TfrmBancoContaManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmBancoContaManutencaoAba>(AOwner,
                                                                            kMenuBancoConta);
}

}  // namespace finance
