/*
 * Ties a combo box to one integer code field of a memory table, with buttons to search, edit and
 * add records. Configurar fills the frame's own list through a loader, while ConfigurarCatalogo
 * shows a table owned elsewhere; both bind the field through Vincular and end in PreencherCombo,
 * which selects the field's code. A user's choice goes the other way: to the field, then the edit
 * button, then the owner's callback. FSincronizando and FRecarregando mute that path while the
 * code itself moves the combo. The second frame offers the same buttons without a combo and
 * forwards clicks to given functions.
 */
#include "framework/forms/ui/fra_seletor_cadastro.h"

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace framework {

namespace {

using A = TAcaoCadastroSimples;

// An ultra-flat button with the short hint as tool tip and the long one as status text.
QToolButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto,
                       const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setAutoRaise(true);
    b->setFixedSize(28, 23);
    // The hint is "short|long": "Editar registro|Abre os dados..." gives the tool tip "Editar
    // registro" and the rest as status text. Without a bar the short part serves for both.
    const QStringList partes = dica.split(QLatin1Char('|'));
    b->setToolTip(partes.value(0));
    b->setStatusTip(partes.value(1, partes.value(0)));
    return b;
}

// Shared by both frames; the three pointers are output parameters, set to buttons that pai owns.
void CriarBotoes(QWidget* pai, QHBoxLayout* layout, QToolButton*& buscar, QToolButton*& editar,
                 QToolButton*& adicionar) {
    buscar =
        NovoBotao(pai, QStringLiteral("btBuscar"), QStringLiteral("..."),
                  QString::fromUtf8("Buscar registro|Abre a pesquisa para selecionar registro."));
    editar =
        NovoBotao(pai, QStringLiteral("btEditar"), QStringLiteral("E"),
                  QString::fromUtf8("Editar registro|Abre os dados de registro para alteração."));
    adicionar = NovoBotao(
        pai, QStringLiteral("btAdicionar"), QStringLiteral("+"),
        QString::fromUtf8("Incluir registro|Inicia a inclusão de registro na tela atual."));
    layout->addWidget(buscar);
    layout->addWidget(editar);
    layout->addWidget(adicionar);
}

// The export permission is read only because the call needs a place for it; it is dropped here.
bool PermissoesDoUsuario(const QString& Menu, TPermissoesCadastroSimples& Permissoes) {
    bool exportar = false;
    return PermissoesMenuUsuario(Menu, Permissoes, exportar);
}

}  // namespace

TfraSeletorCadastro::TfraSeletorCadastro(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraSeletorCadastro"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    Combo->setMinimumWidth(440);
    layout->addWidget(Combo, 1);
    CriarBotoes(this, layout, btBuscar, btEditar, btAdicionar);
    // Fires for user choices and for changes made by code alike; the flags let only the former
    // through.
    connect(Combo, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (FSincronizando || FRecarregando || FDestruindo)
            return;
        // The chosen code goes to the bound field, as a data-aware editor posts it.
        if (CampoVinculado() && indice >= 0 &&
            !FFonte->FieldDef(FFonte->FieldIndex(FCampo)).readOnly)
            FFonte->SetValue(FCampo, Combo->itemData(indice));
        ComboAlterado();
    });
    connect(btBuscar, &QToolButton::clicked, this, [this] { BuscarClick(); });
    connect(btEditar, &QToolButton::clicked, this, [this] { EditarClick(); });
    connect(btAdicionar, &QToolButton::clicked, this, [this] { AdicionarClick(); });
    // Both stay off until Vincular has read the user's permissions.
    btEditar->setEnabled(false);
    btAdicionar->setEnabled(false);
}

TfraSeletorCadastro::~TfraSeletorCadastro() {
    // The child widgets are destroyed after this body, so a late index change must find the flag
    // set and leave the handlers alone.
    FDestruindo = true;
}

void TfraSeletorCadastro::DefinirCamposLista(const QString& Chave, const QString& Exibicao) {
    FChave = Chave;
    FExibicao = Exibicao;
}

bool TfraSeletorCadastro::LerPermissoes(const QString& Menu,
                                        TPermissoesCadastroSimples& Permissoes) {
    return PermissoesDoUsuario(Menu, Permissoes);
}

QWidget* TfraSeletorCadastro::JanelaPrincipalAplicacao() const {
    return JanelaPrincipal();
}

void TfraSeletorCadastro::Configurar(platform::db::MemoryTable* Fonte, const QString& Campo,
                                     TCarregarListaCadastro CarregarLista,
                                     TNotificacao SelecaoAlterada) {
    // Clears what ConfigurarCatalogo may have set, so ListaCombo falls back to the frame's own
    // Lista. The field is bound before loading because PreencherCombo needs it to select the
    // current code.
    FCarregarLista = std::move(CarregarLista);
    FRecarregarCatalogo = {};
    FOnSelecaoAlterada = std::move(SelecaoAlterada);
    FCatalogo = nullptr;
    Vincular(Fonte, Campo);
    RecarregarLista();
}

void TfraSeletorCadastro::ConfigurarCatalogo(platform::db::MemoryTable* Fonte, const QString& Campo,
                                             platform::db::MemoryTable* Catalogo,
                                             TNotificacao RecarregarCatalogo,
                                             TNotificacao SelecaoAlterada) {
    FCarregarLista = {};
    FRecarregarCatalogo = std::move(RecarregarCatalogo);
    FOnSelecaoAlterada = std::move(SelecaoAlterada);
    FCatalogo = Catalogo;
    Vincular(Fonte, Campo);
    // The catalogue is shown as it stands, without calling the reload function; its present
    // version is recorded as the loaded one.
    FVersaoCarregada = VersaoLista();
    PreencherCombo();
}

void TfraSeletorCadastro::Vincular(platform::db::MemoryTable* Fonte, const QString& Campo) {
    TPermissoesCadastroSimples permissoes;
    // If the permissions cannot be read the user gets none, whatever the call left in the
    // variable.
    if (!LerPermissoes(MenuCadastro(), permissoes))
        permissoes = {};
    FPodeEditar = permissoes.Contem(A::csEditar);
    btAdicionar->setEnabled(permissoes.Contem(A::csIncluir));
    FFonte = Fonte;
    FCampo = Campo;
    AtualizarEditar();
}

bool TfraSeletorCadastro::CampoVinculado() const {
    return FFonte && FFonte->Active() && FFonte->FieldIndex(FCampo) >= 0;
}

// Returns 0 when nothing is bound or the value is not a whole number, so a result above 0 is what
// marks a usable record.
int TfraSeletorCadastro::CodigoAtual() const {
    if (!CampoVinculado())
        return 0;
    bool ok = false;
    const int codigo = FFonte->Value(FCampo).toString().trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

void TfraSeletorCadastro::AtualizarEditar() {
    btEditar->setEnabled(FPodeEditar && CodigoAtual() > 0);
}

// The const_cast lets const methods share this one accessor for the own list and the catalogue.
platform::db::MemoryTable* TfraSeletorCadastro::ListaCombo() const {
    return FCatalogo ? FCatalogo : const_cast<platform::db::MemoryTable*>(&Lista);
}

// Without a configured key name the first column is the key; -1 means there is none, and the combo
// then stays empty.
int TfraSeletorCadastro::IndiceChave() const {
    const auto* lista = ListaCombo();
    if (!FChave.isEmpty())
        return lista->FieldIndex(FChave);
    return lista->FieldCount() > 0 ? 0 : -1;
}

void TfraSeletorCadastro::PreencherCombo() {
    const auto* lista = ListaCombo();
    const int chave = IndiceChave();
    // Without a configured display name the second column is the text; a one-column list shows its
    // key.
    const int exibicao =
        !FExibicao.isEmpty() ? lista->FieldIndex(FExibicao) : (lista->FieldCount() > 1 ? 1 : chave);
    // Clearing the combo and adding the first item both change the current index; unmuted, they
    // would write the wrong code to the bound field.
    FSincronizando = true;
    Combo->clear();
    if (chave >= 0) {
        for (int p = 0; p < lista->RecordCount(); ++p)
            Combo->addItem(lista->ValueAt(p, exibicao).toString(),
                           lista->ValueAt(p, chave).toInt());
    }
    FSincronizando = false;
    AtualizarExibicao();
}

// Selects the field's code without notifying anyone. A code that is not in the list gives -1 from
// findData, so the combo shows nothing while the field keeps its value. PreencherCombo stores the
// keys as int to match the int searched for here.
void TfraSeletorCadastro::AtualizarExibicao() {
    FSincronizando = true;
    Combo->setCurrentIndex(CampoVinculado() ? Combo->findData(CodigoAtual()) : -1);
    FSincronizando = false;
    AtualizarEditar();
}

// When loading throws, the combo keeps its old items, the old version stays recorded and the
// exception goes on to the caller. The flag must be cleared on both paths, or the combo would
// ignore the user from then on.
void TfraSeletorCadastro::RecarregarLista() {
    FRecarregando = true;
    try {
        if (FRecarregarCatalogo)
            FRecarregarCatalogo(this);
        else if (FCarregarLista)
            FCarregarLista(Lista);
        // Taken after the load, so changes the load itself makes to the version do not count as
        // out of date.
        FVersaoCarregada = VersaoLista();
    } catch (...) {
        FRecarregando = false;
        AtualizarEditar();
        throw;
    }
    FRecarregando = false;
    PreencherCombo();
}

// A list with no way to reload is never reported as out of date, nor is one in the middle of
// reloading.
bool TfraSeletorCadastro::ListaDesatualizada() const {
    if ((!FCarregarLista && !FRecarregarCatalogo) || FRecarregando)
        return false;
    return VersaoLista() != FVersaoCarregada;
}

void TfraSeletorCadastro::AtualizarLista() {
    if (ListaDesatualizada())
        RecarregarLista();
}

// Disables the combo and makes BuscarClick return at once; the edit and add buttons keep their
// state, since they open a register instead of changing the field.
void TfraSeletorCadastro::SetSomenteLeitura(bool Valor) {
    FSomenteLeitura = Valor;
    Combo->setEnabled(!Valor);
}

void TfraSeletorCadastro::ComboAlterado() {
    if (FRecarregando || FDestruindo)
        return;
    AtualizarEditar();
    if (FOnSelecaoAlterada)
        FOnSelecaoAlterada(Combo);
}

void TfraSeletorCadastro::BuscarClick() {
    // Needs a bound, writable field and a current record, since the result is written there.
    if (!CampoVinculado() || FSomenteLeitura || FFonte->RecNo() < 0 ||
        FFonte->FieldDef(FFonte->FieldIndex(FCampo)).readOnly)
        return;
    const int codigo = BuscarRegistro();
    if (codigo <= 0)
        return;
    // The search may have added or changed records.
    RecarregarLista();
    const auto* lista = ListaCombo();
    const int chave = IndiceChave();
    bool achou = false;
    // Checks the reloaded list before writing: a code found by the search but absent from this
    // list gives a warning, and the field keeps its value.
    for (int p = 0; chave >= 0 && p < lista->RecordCount() && !achou; ++p)
        achou = lista->ValueAt(p, chave).toInt() == codigo;
    if (!achou) {
        TMensagemControl::ShowAviso(kTituloSelecao, kRegistroIndisponivelLista);
        return;
    }
    // AtualizarExibicao moves the combo muted, so the index handler stays quiet and ComboAlterado
    // is called by hand to notify the owner.
    FFonte->SetValue(FCampo, codigo);
    AtualizarExibicao();
    ComboAlterado();
}

void TfraSeletorCadastro::EditarClick() {
    // Takes the code from the bound field, not from the combo, so a record missing from the list
    // can still be edited.
    const int codigo = CodigoAtual();
    QWidget* principal = JanelaPrincipalAplicacao();
    if (FPodeEditar && codigo > 0 && principal)
        AbrirCadastro(principal, codigo);
}

void TfraSeletorCadastro::AdicionarClick() {
    // Code 0 stands for no existing record; EditarClick passes only codes above 0.
    if (QWidget* principal = JanelaPrincipalAplicacao())
        AbrirCadastro(principal, 0);
}

TfraAcoesSeletor::TfraAcoesSeletor(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraAcoesSeletor"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    CriarBotoes(this, layout, btBuscar, btEditar, btAdicionar);
}

bool TfraAcoesSeletor::LerPermissoes(const QString& Menu, TPermissoesCadastroSimples& Permissoes) {
    return PermissoesDoUsuario(Menu, Permissoes);
}

void TfraAcoesSeletor::Configurar(const QString& Menu, std::function<void()> Buscar,
                                  std::function<void()> Editar, std::function<void()> Adicionar) {
    TPermissoesCadastroSimples permissoes;
    if (!LerPermissoes(Menu, permissoes))
        permissoes = {};
    FPodeEditar = permissoes.Contem(A::csEditar);
    FPodeAdicionar = permissoes.Contem(A::csIncluir);
    // Drops the handlers of an earlier call, or a second Configurar would make one click run both
    // old and new functions.
    for (QToolButton* b : {btBuscar, btEditar, btAdicionar})
        disconnect(b, &QToolButton::clicked, this, nullptr);
    // An empty function is left unconnected, because calling an empty std::function throws. Its
    // button may still be enabled and then does nothing.
    const auto ligar = [this](QToolButton* b, std::function<void()> f) {
        if (f)
            connect(b, &QToolButton::clicked, this, [f = std::move(f)] { f(); });
    };
    ligar(btBuscar, std::move(Buscar));
    ligar(btEditar, std::move(Editar));
    ligar(btAdicionar, std::move(Adicionar));
    // Searching and adding start available as permitted; editing waits until the caller reports a
    // selected record.
    AtualizarAcoes(true, false);
}

// The permissions kept by Configurar still limit what the caller asks for; searching depends on
// the context alone.
void TfraAcoesSeletor::AtualizarAcoes(bool ContextoDisponivel, bool RegistroSelecionado) {
    btBuscar->setEnabled(ContextoDisponivel);
    btEditar->setEnabled(ContextoDisponivel && RegistroSelecionado && FPodeEditar);
    btAdicionar->setEnabled(ContextoDisponivel && FPodeAdicionar);
}

}  // namespace framework
