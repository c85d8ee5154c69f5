/*
 * Input widgets and small field factories for registry editors. They translate between what the
 * user sees and what is stored: an option's caption and its value, a lookup's description and its
 * code, formatted text and a Currency. The password field also tracks whether its text is the
 * stored password or something newly typed.
 */
#include "registrations/registries/ui/editores_registro.h"

#include "framework/forms/ui/caixa_codigo.h"
#include "platform/base/valor_digitado.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace registrations {

// A button's id is its index in FValores, and the other methods depend on that match. The grid
// fills row by row: with two columns, option 3 lands in row 1, column 1.
TGrupoOpcoes::TGrupoOpcoes(const QString& Titulo, const QVector<QPair<QString, QString>>& Opcoes,
                           int Colunas, QWidget* parent)
    : QGroupBox(Titulo, parent), FGrupo(new QButtonGroup(this)) {
    auto* grade = new QGridLayout(this);
    for (int i = 0; i < Opcoes.size(); ++i) {
        auto* r = new QRadioButton(Opcoes[i].first, this);
        FGrupo->addButton(r, i);
        FValores.append(Opcoes[i].second);
        grade->addWidget(r, i / Colunas, i % Colunas);
    }
    // A change of choice toggles two buttons, one off and one on. Reacting only to the one
    // switched on gives a single signal per change.
    connect(FGrupo, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            emit valorAlterado();
    });
}

QString TGrupoOpcoes::Valor() const {
    const int id = FGrupo->checkedId();
    return id >= 0 ? FValores.at(id) : QString();
}

void TGrupoOpcoes::DefinirValor(const QString& Valor) {
    const int i = FValores.indexOf(Valor);
    if (i >= 0) {
        FGrupo->button(i)->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while clearing. A value not among the options thus ends as no choice, and Valor returns an
    // empty string.
    FGrupo->setExclusive(false);
    for (QAbstractButton* b : FGrupo->buttons())
        b->setChecked(false);
    FGrupo->setExclusive(true);
}

QAbstractButton* TGrupoOpcoes::Botao(const QString& Valor) const {
    const int i = FValores.indexOf(Valor);
    return i >= 0 ? FGrupo->button(i) : nullptr;
}

TLookupCodigo::TLookupCodigo(QWidget* parent) : QComboBox(parent) {
    setMinimumWidth(260);
}

void TLookupCodigo::Carregar(const platform::db::MemoryTable& Origem) {
    clear();
    // The blank first entry carries a null code, so "nothing chosen" can be selected and read
    // back.
    addItem(QString(), QVariant());
    const int cCodigo = Origem.FieldIndex(QStringLiteral("CODIGO"));
    const int cDescricao = Origem.FieldIndex(QStringLiteral("DESCRICAO"));
    if (cCodigo < 0 || cDescricao < 0)
        return;
    for (int i = 0; i < Origem.RecordCount(); ++i)
        addItem(Origem.ValueAt(i, cDescricao).toString(), Origem.ValueAt(i, cCodigo));
}

void TLookupCodigo::Selecionar(const QVariant& Codigo) {
    framework::SelecionarCodigo(*this, Codigo);
}

QVariant TLookupCodigo::Codigo() const {
    return currentData();
}

int TLookupCodigo::CodigoInteiro() const {
    return framework::CodigoInteiro(*this);
}

TCampoSenhaGuardada::TCampoSenhaGuardada(int TamanhoMaximo, QWidget* parent)
    : framework::TCampoSenha(parent) {
    setMaxLength(TamanhoMaximo);
    connect(this, &QLineEdit::textEdited, this, &TCampoSenhaGuardada::Editada);
}

void TCampoSenhaGuardada::DefinirSenhaArmazenada(const QString& Senha) {
    MostrarSenha(false);
    FSenha = Senha;
    FArmazenada = !Senha.isEmpty();
    setText(Senha);
    // A stored password cannot be revealed; the button comes back once the user types a new one.
    acMostrarSenha->setEnabled(!FArmazenada);
}

// The first edit discards the stored password and keeps only what was typed. With "abc" stored and
// "x" typed before the "c", the text is "abxc": two characters match at the start, one at the end,
// and "x" remains.
void TCampoSenhaGuardada::Editada(const QString& Texto) {
    if (!FArmazenada)
        return;
    // Only the characters the user put in: what lies between the parts kept from the stored
    // password.
    int inicio = 0;
    while (inicio < Texto.size() && inicio < FSenha.size() && Texto[inicio] == FSenha[inicio])
        ++inicio;
    int fim = 0;
    // Subtracting inicio keeps the two matches from overlapping when characters repeat: "aa"
    // turned into "aaa" leaves one "a".
    while (fim < Texto.size() - inicio && fim < FSenha.size() - inicio &&
           Texto[Texto.size() - 1 - fim] == FSenha[FSenha.size() - 1 - fim])
        ++fim;
    const QString digitado = Texto.mid(inicio, Texto.size() - inicio - fim);
    FArmazenada = false;
    FSenha.clear();
    // setText does not emit textEdited, so this does not call Editada again.
    setText(digitado);
    acMostrarSenha->setEnabled(true);
}

TEditorMoeda::TEditorMoeda(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    setFixedWidth(120);
}

platform::base::Currency TEditorMoeda::Valor() const {
    // Text that cannot be read as a value counts as zero.
    return platform::base::LerValorDigitado(text()).value_or(platform::base::Currency{});
}

void TEditorMoeda::DefinirValor(platform::base::Currency Valor) {
    QString s = Valor.ToString(4);
    // ",#0.00##": the decimals beyond the second only when they count.
    while (s.endsWith(QLatin1Char('0')) && s.indexOf(QLatin1Char(',')) < s.size() - 3)
        s.chop(1);
    setText(s);
}

QLineEdit* CampoCodigoRegistro(QWidget* Pai) {
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QStringLiteral("edCodigo"));
    e->setEnabled(false);
    e->setFixedWidth(80);
    return e;
}

QLineEdit* CampoTextoRegistro(QWidget* Pai, const char* Nome, int Limite) {
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    e->setMaxLength(Limite);
    return e;
}

QSpinBox* CampoNumeroRegistro(QWidget* Pai, const char* Nome) {
    auto* e = new QSpinBox(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    // Needed because a QSpinBox otherwise accepts only 0 to 99 and would clamp larger stored
    // numbers.
    e->setRange(-999999999, 999999999);
    e->setFixedWidth(120);
    return e;
}

}  // namespace registrations
