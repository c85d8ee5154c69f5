/*
 * Edits the single row of slip configuration through an in-memory copy. Carregar reads the row, or
 * starts a new one with defaults, and Mostrar puts it into the controls; each user edit goes back
 * into the copy through Editado, and Salvar checks the copy and writes it to the database. The
 * same form works as a dialog, loading when first shown and closing after a save, and inside a
 * settings centre, where it is loaded on request and read again after each save. FMostrando and
 * FCarregado keep changes made by the code from being taken for edits.
 */
#include "banking/boletos/ui/frm_boleto_config.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>

#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boletos/ui/dica_boleto.h"
#include "banking/boletos/ui/editor_percentual.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/core/assinatura_editor.h"
#include "platform/base/currency.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/dialogo_arquivo.h"

namespace banking {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::db::MemoryTable;

namespace {

const QString kTitulo = QString::fromUtf8("Configuração do Boleto");
const QString kTituloAviso = QString::fromUtf8("Configuração do boleto");
const QString kDicaRetorno =
    QString::fromUtf8("Pasta de retorno|Seleciona o diretório dos arquivos de retorno.");
const QString kDicaRemessa =
    QString::fromUtf8("Pasta de remessa|Seleciona o diretório para os arquivos de remessa.");

// The required columns in the order of the check, with their captions in the warning.
struct TObrigatorio {
    const char* Coluna;
    const char* Legenda;
};
constexpr TObrigatorio kObrigatorios[] = {
    {"ID_BANCO", "Banco"},
    {"AGENCIA", "Agência"},
    {"AGENCIA_DIGITO", "Dígito da agência"},
    {"CONTA", "Conta"},
    {"CONTA_DIGITO", "Dígito da conta"},
    {"CODIGO_CEDENTE", "Código do cedente"},
    {"CONVENIO", "Convênio"},
    {"PERCENTUAL_MULTA", "Percentual de multa"},
    {"PERCENTUAL_JUROS", "Percentual de juros"},
    {"DIR_ARQ_RETORNO", "Diretório de retorno"},
};

// A field's value as text: a percentage of 0 is "0", a null value is empty.
QString Texto(const QVariant& v) {
    // Salvar counts an empty text as missing, so a null percentage is refused while one of 0
    // passes.
    if (v.isNull() || !v.isValid()) {
        return {};
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>().ToString(4);
    }
    return v.toString();
}

}  // namespace

// The position in this list is the radio button's id, and Nome is the text stored in ID_BANCO.
// Reordering the list only moves the buttons, but changing a Nome leaves rows saved with the old
// text without a selected bank.
const QList<TfrmBoletoConfig::TBancoSuportado>& TfrmBoletoConfig::BancosSuportados() {
    static const QList<TBancoSuportado> bancos{
        {"000 - Nenhum", "cobNenhum"},
        {"001 - Banco do Brasil", "cobBancoDoBrasil"},
        {"004 - Banco do Nordeste", "cobBancoDoNordeste"},
        {"389 - Banco Mercantil", "cobBancoMercantil"},
        {"756 - Bancoob", "cobBancoob"},
        {"021 - Banestes", "cobBanestes"},
        {"041 - Banrisul", "cobBanrisul"},
        {"237 - Bradesco", "cobBradesco"},
        {"070 - BRB", "cobBRB"},
        {"104 - Caixa Econômica", "cobCaixaEconomica"},
        {"104 - Caixa Sicob", "cobCaixaSicob"},
        {"399 - HSBC", "cobHSBC"},
        {"341 - Itaú", "cobItau"},
        {"033 - Santander", "cobSantander"},
        {"748 - Sicred", "cobSicred"},
    };
    return bancos;
}

// Only builds the controls; the database is not read until the form is first shown or
// PrepararNaCentral is called.
TfrmBoletoConfig::TfrmBoletoConfig(QWidget* parent, QString definicao)
    : TfrmBasicaBranco(parent), FDefinicao(std::move(definicao)) {
    setObjectName(QStringLiteral("frmBoletoConfig"));
    lbDescTela->setText(kTitulo);
    setWindowTitle(kTitulo);
    btConfirma->setText(QStringLiteral("Salvar"));
    CriarControles();
}

TfrmBoletoConfig::~TfrmBoletoConfig() = default;

// The helper lambdas create a control, register it and append it to ordem, so the order of the
// calls below is also the tab order. Moving a call changes the keyboard path even when the grid
// cell stays the same.
void TfrmBoletoConfig::CriarControles() {
    auto* grade = new QGridLayout(pnCorpo);
    QList<QWidget*> ordem;
    const auto texto = [&](const char* coluna) {
        auto* e = new QLineEdit(pnCorpo);
        const QString nome = QString::fromLatin1(coluna);
        e->setObjectName(nome);
        // The column name is the key that Mostrar uses to find the field's value and size, so it
        // must match the table's column.
        FCampos.insert(nome, e);
        // textEdited is raised by typing and not by setText, so code that fills the field has to
        // call Editado itself.
        connect(e, &QLineEdit::textEdited, this,
                [this, nome](const QString& t) { Editado(nome, t); });
        ordem << e;
        return e;
    };
    const auto rotulo = [&](const char* legenda, QWidget* campo) {
        auto* l = new QLabel(QString::fromUtf8(legenda), pnCorpo);
        l->setBuddy(campo);
        return l;
    };
    const auto percentual = [&](const char* coluna) {
        auto* e = new TEditorPercentual(pnCorpo);
        const QString nome = QString::fromLatin1(coluna);
        e->setObjectName(nome);
        FCampos.insert(nome, e);
        // Raised when the editing ends with a new value, not at each key, so the row may lag
        // behind the text until then.
        connect(e, &TEditorPercentual::ValorEditado, this,
                [this, nome](const QVariant& v) { Editado(nome, v); });
        ordem << e;
        return e;
    };
    const auto pasta = [&](QPushButton*& botao, const char* coluna, const QString& dica) {
        botao = new QPushButton(QStringLiteral("..."), pnCorpo);
        botao->setObjectName(coluna == QLatin1String("DIR_ARQ_RETORNO")
                                 ? QStringLiteral("btDirRetorno")
                                 : QStringLiteral("cxButton1"));
        botao->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        DefinirDica(botao, dica);
        const QString nome = QString::fromLatin1(coluna);
        connect(botao, &QPushButton::clicked, this, [this, nome] { EscolherDiretorio(nome); });
        ordem << botao;
        return botao;
    };
    int linha = 0;
    // A row of two captioned fields, or of one field across the row.
    const auto linhaDupla = [&](const char* legendaA, QWidget* a, const char* legendaB,
                                QWidget* b) {
        grade->addWidget(rotulo(legendaA, a), linha, 0);
        grade->addWidget(a, linha, 1);
        grade->addWidget(rotulo(legendaB, b), linha, 2);
        grade->addWidget(b, linha, 3);
        ++linha;
    };
    const auto linhaInteira = [&](const char* legenda, QWidget* campo) {
        grade->addWidget(rotulo(legenda, campo), linha, 0);
        grade->addWidget(campo, linha, 1, 1, 3);
        ++linha;
    };
    const auto linhaPasta = [&](QLineEdit* campo, QPushButton* botao) {
        auto* w = new QWidget(pnCorpo);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo, 1);
        h->addWidget(botao);
        return w;
    };

    // Branch and account with their check digits.
    QLineEdit* agencia = texto("AGENCIA");
    QLineEdit* agenciaDigito = texto("AGENCIA_DIGITO");
    QLineEdit* conta = texto("CONTA");
    QLineEdit* contaDigito = texto("CONTA_DIGITO");
    linhaDupla("Agência*", agencia, "Dígito*", agenciaDigito);
    linhaDupla("Conta*", conta, "Dígito*", contaDigito);

    auto* grupoBancos = new QGroupBox(QStringLiteral("Bancos Suportados"), pnCorpo);
    grupoBancos->setObjectName(QStringLiteral("ID_BANCO"));
    auto* gradeBancos = new QGridLayout(grupoBancos);
    Bancos = new QButtonGroup(this);
    const QList<TBancoSuportado>& bancos = BancosSuportados();
    // Rounds up to fill three columns: 15 banks give (15 + 2) / 3 = 5 rows, and the button with
    // index 7 lands in row 2, column 1.
    const int porColuna = (int(bancos.size()) + 2) / 3;
    for (int i = 0; i < bancos.size(); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(bancos[i].Legenda), grupoBancos);
        Bancos->addButton(r, i);
        gradeBancos->addWidget(r, i % porColuna, i / porColuna);
        ordem << r;
    }
    connect(Bancos, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        // The signal also comes for the button being switched off; only the one switched on holds
        // the new bank.
        if (marcado) {
            Editado(QStringLiteral("ID_BANCO"), QString::fromLatin1(BancosSuportados()[id].Nome));
        }
    });
    grade->addWidget(grupoBancos, linha, 0, 1, 4);
    ++linha;

    QLineEdit* retorno = texto("DIR_ARQ_RETORNO");
    QPushButton* botaoRetorno = pasta(btDirRetorno, "DIR_ARQ_RETORNO", kDicaRetorno);
    grade->addWidget(rotulo("Diretório dos arquivos de Retorno*", retorno), linha, 0);
    grade->addWidget(linhaPasta(retorno, botaoRetorno), linha, 1, 1, 3);
    ++linha;

    QLineEdit* convenio = texto("CONVENIO");
    QLineEdit* cedente = texto("CODIGO_CEDENTE");
    linhaDupla("Convênio*", convenio, "Código Cedente*", cedente);

    QLineEdit* mensagem = texto("MENSAGEM");
    linhaInteira("Mensagem", mensagem);
    QLineEdit* instrucao1 = texto("INSTRUCAO1");
    QLineEdit* instrucao2 = texto("INSTRUCAO2");
    linhaInteira("Instruções", instrucao1);
    grade->addWidget(instrucao2, linha, 1, 1, 3);
    ++linha;
    QLineEdit* local = texto("LOCAL_DE_PAGAMENTO");
    linhaInteira("Local de pagamento", local);

    PercentualMulta = percentual("PERCENTUAL_MULTA");
    PercentualJuros = percentual("PERCENTUAL_JUROS");
    linhaDupla("Percentual Multa*", PercentualMulta, "Percentual Juros*", PercentualJuros);

    QLineEdit* carteira = texto("CARTEIRA");
    QLineEdit* modalidade = texto("MODALIDADE");
    linhaDupla("Carteira", carteira, "Modalidade", modalidade);

    QLineEdit* remessa = texto("DIR_ARQ_REMESSA");
    QPushButton* botaoRemessa = pasta(cxButton1, "DIR_ARQ_REMESSA", kDicaRemessa);
    grade->addWidget(rotulo("Diretório dos arquivos de Remessa", remessa), linha, 0);
    grade->addWidget(linhaPasta(remessa, botaoRemessa), linha, 1, 1, 3);
    ++linha;

    QLineEdit* especie = texto("ESPECIE");
    grade->addWidget(rotulo("Espécie", especie), linha, 0);
    grade->addWidget(especie, linha, 1);
    auto* grupoLayout = new QGroupBox(QStringLiteral("Layout CNAB"), pnCorpo);
    grupoLayout->setObjectName(QStringLiteral("LAYOUT_CNAB"));
    auto* h = new QHBoxLayout(grupoLayout);
    LayoutCNAB = new QButtonGroup(this);
    // The button's id is the stored value itself, 1 for c240 and 0 for c400, so the toggle handler
    // and Mostrar need no translation.
    for (const auto& [legenda, valor] : {std::pair{"c240", 1}, std::pair{"c400", 0}}) {
        auto* r = new QRadioButton(QString::fromLatin1(legenda), grupoLayout);
        LayoutCNAB->addButton(r, valor);
        h->addWidget(r);
        ordem << r;
    }
    connect(LayoutCNAB, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado) {
            Editado(QStringLiteral("LAYOUT_CNAB"), id);
        }
    });
    grade->addWidget(grupoLayout, linha, 2, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    pnCorpo->setMinimumWidth(720);

    // Links each control to the one before it; setTabOrder works on pairs, so they have to be
    // chained from first to last.
    for (int i = 1; i < ordem.size(); ++i) {
        setTabOrder(ordem[i - 1], ordem[i]);
    }
}

void TfrmBoletoConfig::showEvent(QShowEvent* evento) {
    // Loaded at the first showing only: a later one keeps the edits.
    if (!evento->spontaneous() && !FCarregado) {
        try {
            Carregar();
        } catch (const std::exception& e) {
            // The row could not be read: said, and the dialog closes without an edit.
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
            // Queued so that the dialog closes from the event loop, after this showing has
            // finished, and not in the middle of it.
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        }
    }
    TfrmBasicaBranco::showEvent(evento);
}

// Loads without waiting for a showing; the later showEvent then finds FCarregado set and does not
// read again. A failed read is not caught here but reaches the caller.
void TfrmBoletoConfig::PrepararNaCentral() {
    FNaCentral = true;
    if (!FCarregado) {
        Carregar();
    }
}

// Used for the first load, after a save in the centre and to discard edits, so it replaces all the
// state that a save depends on: the copy, FInclusao and the original values.
void TfrmBoletoConfig::Carregar() {
    framework::TConsultaComConexao consulta = AbrirConfiguracaoBoleto(FDefinicao);
    FInclusao = consulta->Eof();
    FValoresOriginais.clear();
    if (!FInclusao) {
        // Kept in the query's field order and taken before CopyFrom, while the query still stands
        // on its first row. Salvar passes them on along with the edited row.
        for (int i = 0; i < consulta->FieldCount(); ++i) {
            FValoresOriginais << consulta->Fields(i).Value();
        }
    }
    FConfiguracao.CopyFrom(consulta.Consulta());
    FConfiguracao.First();
    if (FInclusao) {
        // The defaults go straight into the new row, and Mostrar then shows them like stored
        // values. The zero percentages already satisfy the required check; the bank, the branch
        // and the account stay empty and must be filled in.
        FConfiguracao.Insert();
        FConfiguracao.SetValue(QStringLiteral("PERCENTUAL_MULTA"),
                               QVariant::fromValue(Currency::FromRaw(0)));
        FConfiguracao.SetValue(QStringLiteral("PERCENTUAL_JUROS"),
                               QVariant::fromValue(Currency::FromRaw(0)));
        FConfiguracao.SetValue(
            QStringLiteral("LOCAL_DE_PAGAMENTO"),
            QStringLiteral("PAGAVEL EM QUALQUER BANCO ATE A DATA DE VENCIMENTO"));
        FConfiguracao.SetValue(QStringLiteral("CARTEIRA"), QStringLiteral("CNR"));
        FConfiguracao.SetValue(QStringLiteral("LAYOUT_CNAB"), 0);
    } else {
        FConfiguracao.Edit();
    }
    // Set only after the row is in place: if the first read throws it stays false, so Editado
    // ignores input and Salvar refuses. Mostrar comes last because it reads the copy.
    FCarregado = true;
    Mostrar();
}

void TfrmBoletoConfig::Mostrar() {
    // Checking the radio buttons below raises idToggled; with this flag set, Editado drops those
    // calls and the row is not rewritten by its own display.
    FMostrando = true;
    for (auto it = FCampos.cbegin(); it != FCampos.cend(); ++it) {
        const int indice = FConfiguracao.FieldIndex(it.key());
        // A column without a size keeps the line edit's own limit.
        if (indice >= 0 && FConfiguracao.FieldDef(indice).size > 0) {
            it.value()->setMaxLength(FConfiguracao.FieldDef(indice).size);
        }
        if (auto* p = qobject_cast<TEditorPercentual*>(it.value())) {
            p->DefinirValor(FConfiguracao.Value(it.key()));
        } else {
            it.value()->setText(FConfiguracao.Value(it.key()).toString());
        }
    }
    const QString banco = FConfiguracao.Value(QStringLiteral("ID_BANCO")).toString();
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // the buttons are cleared. Without this, a reload to a row with no bank would still show the
    // previous one.
    Bancos->setExclusive(false);
    for (QAbstractButton* b : Bancos->buttons()) {
        b->setChecked(false);
    }
    Bancos->setExclusive(true);
    const QList<TBancoSuportado>& bancos = BancosSuportados();
    for (int i = 0; i < bancos.size(); ++i) {
        // A stored name that is not in the list leaves no button checked, and the row keeps that
        // name until the user picks a bank.
        if (banco == QLatin1String(bancos[i].Nome)) {
            Bancos->button(i)->setChecked(true);
        }
    }
    const QVariant layout = FConfiguracao.Value(QStringLiteral("LAYOUT_CNAB"));
    LayoutCNAB->setExclusive(false);
    for (QAbstractButton* b : LayoutCNAB->buttons()) {
        b->setChecked(false);
    }
    LayoutCNAB->setExclusive(true);
    // A null would turn into 0 and select c400, so it is tested first. A value other than 0 or 1
    // has no button and selects nothing.
    if (!layout.isNull() && LayoutCNAB->button(layout.toInt())) {
        LayoutCNAB->button(layout.toInt())->setChecked(true);
    }
    FMostrando = false;
}

// The one way from the controls into the row. It does nothing while the controls are being filled
// or before a row is loaded.
void TfrmBoletoConfig::Editado(const QString& coluna, const QVariant& valor) {
    if (FMostrando || !FCarregado) {
        return;
    }
    // A posted row takes new values only after it is put back into editing.
    if (FConfiguracao.State() == MemoryTable::RowState::Browse) {
        FConfiguracao.Edit();
    }
    FConfiguracao.SetValue(coluna, valor);
}

void TfrmBoletoConfig::EscolherDiretorio(const QString& coluna) {
    const QString atual = FCampos.value(coluna)->text().trimmed();
    // Starts from the typed folder when it exists, otherwise from the root, so a stale path does
    // not stop the choice.
    const QString inicio = !atual.isEmpty() && QDir(atual).exists() ? atual : QDir::rootPath();
    const QString titulo = QStringLiteral("Selecione uma pasta");
    QString escolhida;
    // When set, this callback stands in for the dialog, with the same title and starting folder;
    // an empty answer counts as a cancel.
    if (EscolherPasta) {
        escolhida = EscolherPasta(titulo, inicio);
    } else {
        QFileDialog dialogo(this, titulo, inicio);
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly, true);
        platform::ui::PrepararDialogoArquivo(dialogo);
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
            escolhida = dialogo.selectedFiles().constFirst();
        }
    }
    if (escolhida.isEmpty()) {
        return;
    }
    FCampos.value(coluna)->setText(escolhida);
    // setText raises no textEdited, so without this call the folder would show on screen but not
    // be saved.
    Editado(coluna, escolhida);
}

// Returns true only when the row was written. On false the user has been told why, except when
// nothing was loaded yet, and the edits are still in the form.
bool TfrmBoletoConfig::Salvar() {
    if (!FCarregado) {
        return false;
    }
    // An edit still in a percentage field counts.
    for (TEditorPercentual* p : {PercentualMulta, PercentualJuros}) {
        if (p->hasFocus()) {
            // Runs the editor's Concluir, which passes a changed value on to Editado before the
            // check below reads the row. Without it, a save made with the focus still in the field
            // would use the old percentage.
            emit p->editingFinished();
        }
    }
    QString faltando;
    // Goes through the whole list before warning, so one message names every missing field, each
    // on its own line.
    for (const TObrigatorio& o : kObrigatorios) {
        if (Texto(FConfiguracao.Value(QString::fromLatin1(o.Coluna))).trimmed().isEmpty()) {
            faltando += QStringLiteral("\r\n") + QString::fromUtf8(o.Legenda);
        }
    }
    if (!faltando.isEmpty()) {
        TMensagemControl::ShowAviso(
            kTituloAviso, QString::fromUtf8("Preencha os campos obrigatórios:") + faltando);
        return false;
    }
    try {
        if (FConfiguracao.State() != MemoryTable::RowState::Browse) {
            // Completes the pending edit, so that the row handed to the write below holds the
            // values just checked.
            FConfiguracao.Post();
        }
        GravarConfiguracaoBoleto(FConfiguracao, FInclusao, FValoresOriginais, FDefinicao);
    } catch (const std::exception& e) {
        // The write may fail after Post has ended the edit. The row is opened again so the user
        // can correct it and retry; FInclusao and the original values are untouched, so the retry
        // is still the same insertion or update.
        if (FConfiguracao.State() == MemoryTable::RowState::Browse) {
            FConfiguracao.Edit();
        }
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    return true;
}

void TfrmBoletoConfig::btConfirmaClick() {
    // A refused or failed save keeps the dialog open with its edits.
    if (Salvar()) {
        FecharCom(QDialog::Accepted);
    }
}

// Describes the current row by the name and text of each field. Texto turns a null into an empty
// text, so the two do not count as a difference.
QString TfrmBoletoConfig::AssinaturaDados() const {
    QList<framework::TCampoAssinatura> campos;
    for (int i = 0; i < FConfiguracao.FieldCount(); ++i) {
        const QString nome = FConfiguracao.FieldDef(i).name;
        campos.append({nome, Texto(FConfiguracao.Value(nome))});
    }
    return framework::AssinaturaCampos(campos);
}

// After a first insertion, the reload finds the stored row and clears FInclusao, so the next save
// is an update and not a second insertion.
bool TfrmBoletoConfig::GravarConfiguracao() {
    if (!Salvar()) {
        return false;
    }
    // The centre stays open: the row saved is the one the next save guards against.
    Carregar();
    return true;
}

void TfrmBoletoConfig::DescartarAlteracoes() {
    // Reads the stored row again over the edits; when there is none, the form returns to the
    // defaults of a new one.
    Carregar();
}

}  // namespace banking
