/*
 * Edits the accountant's record in a dialog that works alone or lends its body to the settings
 * centre. The constructor builds the controls, reads the record through the persistence interface
 * and shows it; a user's edit then enables the confirm button. Saving gathers the controls into a
 * new record and passes it, with the earlier reading, to ValidarEGravarContador. FCarregando keeps
 * changes made by code from counting as edits, and FGravacaoIndeterminada blocks saving after an
 * uncertain outcome until the record is read again.
 */
#include "framework/company/ui/frm_contador_cadastro.h"

#include "framework/company/store/contador_persistencia.h"
#include "framework/company/ui/campo_mascarado.h"
#include "framework/company/ui/listas_endereco.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/core/assinatura_editor.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "platform/ui/completar_sem_acentos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework {

namespace {

struct TDefinicaoCampo {
    TCampoContador Campo;
    const char* Legenda;
    // Applied only to editors without a mask.
    int Tamanho;
    // Null for a plain editor. It also decides whether literals are stripped when the value is
    // read.
    const QString* Mascara;
};

// The fields in the order of the editing table, with their captions and lengths; UF and
// CIDADE are drop-downs.
const std::array<TDefinicaoCampo, kCamposContador>& DefinicoesCampos() {
    // The entries must follow the values of TCampoContador, because captions are looked up here
    // with Indice. An entry out of place would give a field another one's caption.
    static const std::array<TDefinicaoCampo, kCamposContador> definicoes{{
        {TCampoContador::ctNome, "Nome do Contador *", 100, nullptr},
        {TCampoContador::ctCPF, "CPF *", 14, &kMascaraCPF},
        {TCampoContador::ctCNPJ, "CNPJ", 14, &kMascaraCNPJ},
        {TCampoContador::ctCRC, "CRC *", 15, nullptr},
        {TCampoContador::ctEndereco, "Endereço *", 200, nullptr},
        {TCampoContador::ctNumero, "Número *", 30, nullptr},
        {TCampoContador::ctComplemento, "Complemento", 100, nullptr},
        {TCampoContador::ctBairro, "Bairro *", 100, nullptr},
        {TCampoContador::ctCidade, "Cidade *", 100, nullptr},
        {TCampoContador::ctUF, "UF *", 2, nullptr},
        {TCampoContador::ctCEP, "CEP *", 8, &kMascaraCEP},
        {TCampoContador::ctFone, "Telefone", 30, &kMascaraFone},
        {TCampoContador::ctFax, "Fax", 30, &kMascaraFone},
        {TCampoContador::ctEmail, "Email", 200, nullptr},
    }};
    return definicoes;
}

int Indice(TCampoContador campo) {
    return static_cast<int>(campo);
}

}  // namespace

TfrmContadorCadastro::TfrmContadorCadastro(QWidget* parent,
                                           std::unique_ptr<IContadorPersistencia> persistencia)
    : TfrmBasicaBranco(parent), FPersistencia(std::move(persistencia)) {
    setObjectName(QStringLiteral("frmContadorCadastro"));
    setWindowTitle(QStringLiteral("Dados do contador"));
    lbDescTela->setText(QStringLiteral("Dados do contador"));
    btConfirma->setText(QStringLiteral("Confirmar"));
    // The controls must exist before Carregar, which fills them.
    CriarControles();
    // A persistence passed in is kept; the database one is only the default. Either must be in
    // place before Carregar uses it.
    if (!FPersistencia) {
        FPersistencia = std::make_unique<TContadorPersistenciaFireDAC>();
    }
    Carregar();
}

TfrmContadorCadastro::~TfrmContadorCadastro() = default;

void TfrmContadorCadastro::CriarControles() {
    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* empresa = new QGroupBox(QString::fromUtf8("Informações da empresa"), pnCorpo);
    auto* endereco = new QGroupBox(QString::fromUtf8("Endereço"), pnCorpo);
    auto* formEmpresa = new QFormLayout(empresa);
    auto* formEndereco = new QFormLayout(endereco);
    corpo->addWidget(empresa);
    corpo->addWidget(endereco);

    for (const TDefinicaoCampo& d : DefinicoesCampos()) {
        // These two get combo boxes below and no line editor, which is why the loops over
        // FEditores test for null.
        if (d.Campo == TCampoContador::ctUF || d.Campo == TCampoContador::ctCidade) {
            continue;
        }
        QLineEdit* editor =
            d.Mascara ? CriarCampoMascarado(*d.Mascara, pnCorpo) : new QLineEdit(pnCorpo);
        // The column name doubles as the object name, by which a field can be found from outside
        // the window.
        editor->setObjectName(ColunaContador(d.Campo));
        // A mask fixes the length itself. The limit of 8 for the CEP counts digits, while its mask
        // shows 10 positions.
        if (!d.Mascara) {
            editor->setMaxLength(d.Tamanho);
        }
        FEditores[Indice(d.Campo)] = editor;
        // textEdited is emitted for typing only, so the setText calls made while loading do not
        // mark the form as edited.
        connect(editor, &QLineEdit::textEdited, this, [this] { AoEditar(); });
    }
    UF = new QComboBox(pnCorpo);
    UF->setObjectName(QStringLiteral("UF"));
    CIDADE = new QComboBox(pnCorpo);
    CIDADE->setObjectName(QStringLiteral("CIDADE"));
    platform::ui::CompletarSemAcentos(*CIDADE);
    // Unlike textEdited, currentIndexChanged also fires when code changes the selection, so both
    // handlers depend on FCarregando to ignore loading.
    connect(UF, &QComboBox::currentIndexChanged, this, [this] { UFPropertiesEditValueChanged(); });
    connect(CIDADE, &QComboBox::currentIndexChanged, this, [this] { AoEditar(); });

    const auto legenda = [](TCampoContador c) {
        return QString::fromUtf8(DefinicoesCampos()[Indice(c)].Legenda);
    };
    for (TCampoContador c : {TCampoContador::ctNome, TCampoContador::ctCPF, TCampoContador::ctCNPJ,
                             TCampoContador::ctCRC, TCampoContador::ctFone, TCampoContador::ctFax,
                             TCampoContador::ctEmail}) {
        formEmpresa->addRow(legenda(c), FEditores[Indice(c)]);
    }
    for (TCampoContador c : {TCampoContador::ctEndereco, TCampoContador::ctNumero,
                             TCampoContador::ctComplemento, TCampoContador::ctBairro}) {
        formEndereco->addRow(legenda(c), FEditores[Indice(c)]);
    }
    formEndereco->addRow(legenda(TCampoContador::ctUF), UF);
    formEndereco->addRow(legenda(TCampoContador::ctCidade), CIDADE);
    formEndereco->addRow(legenda(TCampoContador::ctCEP), FEditores[Indice(TCampoContador::ctCEP)]);
    // As tall as its fields need; at least this wide.
    pnCorpo->setMinimumWidth(460);
}

void TfrmContadorCadastro::Carregar() {
    // Raised before the combo boxes are filled, since filling them fires their signals.
    FCarregando = true;
    FOriginal = FPersistencia->Carregar();
    // The state list must be there before MostrarDados searches it for the stored state.
    PreencherListaUFs(UF);
    // An existing accountant opens unchanged; a new one opens being inserted.
    MostrarDados(FOriginal.Existe ? FOriginal.Dados : TDadosContador());
    // A new record counts as being edited at once, so it can be confirmed without a keystroke; an
    // existing one waits for a change.
    FEmEdicao = !FOriginal.Existe;
    FCarregando = false;
    // Comes after FCarregando is lowered, because the button stays disabled while loading.
    AtualizarBotaoConfirma();
}

void TfrmContadorCadastro::MostrarDados(const TDadosContador& dados) {
    for (const TDefinicaoCampo& d : DefinicoesCampos()) {
        if (QLineEdit* e = FEditores[Indice(d.Campo)]) {
            e->setText(dados[d.Campo]);
        }
    }
    const QString uf = dados[TCampoContador::ctUF];
    int indice = UF->findData(uf);
    // A stored state that is not in the list is added to it; otherwise another entry would be
    // selected and a later save would change the state unasked.
    if (indice < 0 && !uf.isEmpty()) {
        UF->addItem(uf, uf);
        indice = UF->count() - 1;
    }
    // An empty state that is not found gives -1, which becomes the first entry.
    UF->setCurrentIndex(qMax(indice, 0));
    // Called directly because the state's own handler returns early while loading, and would clear
    // the city anyway.
    CarregarCidades(uf, dados[TCampoContador::ctCidade]);
}

void TfrmContadorCadastro::CarregarCidades(const QString& uf, const QString& atual) {
    // Runs both inside a load and after a user's change of state. Restoring the earlier value,
    // rather than setting false, keeps the guard up for a load still in progress.
    const bool carregando = FCarregando;
    FCarregando = true;
    PreencherListaCidades(CIDADE, uf);
    int indice = atual.isEmpty() ? 0 : CIDADE->findText(atual);
    // Keeps a stored city that the list lacks. findText compares exactly and by case, so a name
    // stored in different case is also added as its own entry.
    if (indice < 0) {
        CIDADE->addItem(atual);
        indice = CIDADE->count() - 1;
    }
    CIDADE->setCurrentIndex(indice);
    FCarregando = carregando;
}

QLineEdit* TfrmContadorCadastro::Editor(TCampoContador campo) const {
    return FEditores[Indice(campo)];
}

// Builds the record from the controls alone, so it shows what is on screen and not what was
// loaded.
TDadosContador TfrmContadorCadastro::DadosEditados() const {
    TDadosContador dados;
    for (const TDefinicaoCampo& d : DefinicoesCampos()) {
        if (const QLineEdit* e = FEditores[Indice(d.Campo)]) {
            // Masked fields are stored bare: "30.110-000" is read as "30110000".
            dados[d.Campo] = d.Mascara ? TextoSemLiterais(e) : e->text();
        }
    }
    // The state comes from the item's data and the city from the text shown.
    dados[TCampoContador::ctUF] = UF->currentData().toString();
    dados[TCampoContador::ctCidade] = CIDADE->currentText();
    return dados;
}

void TfrmContadorCadastro::AoEditar() {
    if (FCarregando) {
        return;
    }
    FEmEdicao = true;
    AtualizarBotaoConfirma();
}

void TfrmContadorCadastro::UFPropertiesEditValueChanged() {
    if (FCarregando) {
        return;
    }
    // A new state: the city is cleared and the list is that of the new state.
    CarregarCidades(UF->currentData().toString(), QString());
    // Needed here because the city list was rebuilt with FCarregando raised, so the city's own
    // signal did not mark the edit.
    AoEditar();
}

// Needs a finished load, a known outcome of the last save and a pending edit. Call it after
// changing one of the three flags, as nothing else refreshes the button.
void TfrmContadorCadastro::AtualizarBotaoConfirma() {
    btConfirma->setEnabled(!FCarregando && !FGravacaoIndeterminada && FEmEdicao);
}

// Validates and saves what is on screen, without showing messages. A rejection leaves FOriginal
// and FEmEdicao as they were, so the user can correct the field and try again.
TConfirmacaoCadastro TfrmContadorCadastro::GravarAlteracoes(TCampoContador& Campo,
                                                            QString& Mensagem) {
    // Gives the caller a usable field even on the early return below.
    Campo = TCampoContador::ctNome;
    // The last save may or may not have been stored, so a repeat is refused before the persistence
    // is touched.
    if (FGravacaoIndeterminada) {
        Mensagem = QString::fromUtf8(
            "Reabra a tela e confira os dados do contador antes de gravar novamente.");
        return TConfirmacaoCadastro::ccIndeterminada;
    }
    const TDadosContador dados = DadosEditados();
    const TConfirmacaoCadastro resultado = ValidarEGravarContador(
        *FPersistencia, FOriginal, dados, Mensagem, Campo,
        [](const QString& cep, const QString& uf, bool obrigatorio) {
            return platform::fxutil::ValidarCEP(cep, uf, obrigatorio);
        },
        [](const QString& documento) {
            return platform::fxutil::DocumentoCPFCNPJValido(documento);
        });
    // Set from each attempt's result. Once true, the check at the top keeps it so until
    // DescartarAlteracoes clears it.
    FGravacaoIndeterminada = resultado == TConfirmacaoCadastro::ccIndeterminada;
    if (resultado == TConfirmacaoCadastro::ccConfirmada) {
        // What is stored now is the reading a later save compares against.
        FOriginal.Existe = true;
        FOriginal.Dados = dados;
        // Nothing is pending now, so the button goes off until the next edit.
        FEmEdicao = false;
    }
    AtualizarBotaoConfirma();
    return resultado;
}

bool TfrmContadorCadastro::Confirmar() {
    TCampoContador campo = TCampoContador::ctNome;
    QString mensagem;
    switch (GravarAlteracoes(campo, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada:
            return true;
        case TConfirmacaoCadastro::ccRejeitada: {
            TMensagemControl::ShowErro(mensagem);
            QLineEdit* foco = Editor(TCampoContador::ctNome);
            // Focus follows the refused field only for these three; for the others, including the
            // state and city that have no line editor, it goes to the name.
            if (campo == TCampoContador::ctCPF || campo == TCampoContador::ctCNPJ ||
                campo == TCampoContador::ctCEP) {
                foco = Editor(campo);
            }
            foco->setFocus();
            return false;
        }
        case TConfirmacaoCadastro::ccIndeterminada:
            TMensagemControl::ShowErro(mensagem);
            return false;
    }
    return false;
}

void TfrmContadorCadastro::btConfirmaClick() {
    // Inside the centre the window does not close itself after a save; only the standalone dialog
    // ends with Accepted.
    if (Confirmar() && !FNaCentral) {
        FecharCom(QDialog::Accepted);
    }
}

// Condenses the present contents of the controls, in field order. Comparing it with one taken
// earlier tells whether the data changed, and undoing an edit by hand brings the same signature
// back.
QString TfrmContadorCadastro::AssinaturaDados() const {
    const TDadosContador dados = DadosEditados();
    QList<TCampoAssinatura> campos{{QStringLiteral("ID_CONTADOR"), QStringLiteral("1")}};
    for (int i = 0; i < kCamposContador; ++i) {
        const auto c = static_cast<TCampoContador>(i);
        campos.append({ColunaContador(c), dados[c]});
    }
    return AssinaturaCampos(campos);
}

bool TfrmContadorCadastro::GravarConfiguracao() {
    // The button's state sums up whether a save is allowed. False is thus returned without a
    // message when nothing was edited as well.
    if (!btConfirma->isEnabled()) {
        return false;
    }
    return Confirmar();
}

void TfrmContadorCadastro::DescartarAlteracoes() {
    // Cleared before Carregar, which refreshes the button from this flag. The fresh reading shows
    // what was really stored, so saving may be allowed again.
    FGravacaoIndeterminada = false;
    Carregar();
}

void AbrirCadastroContador(QWidget* parent) {
    // Lives on the stack: exec blocks until the dialog closes, and unsaved edits go with it.
    TfrmContadorCadastro dialogo(parent);
    dialogo.exec();
}

}  // namespace framework
