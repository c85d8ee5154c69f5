/*
 * Maintains the catalogue of tax classifications through a list window and an editor tab for a
 * record. The list's Abrir joins a repository on its own connection to a controller, and gives the
 * controller callbacks that create and fill an editor, read it back, and validate, identify and
 * describe the record. The editor keeps the record it was opened with, and Ler lays the field
 * values over it. AbrirPeloSeletor is the way in from elsewhere: it checks permissions, reuses an
 * open list if there is one, and starts an insert or an edit.
 */
#include "tax/rtc/ui/frm_rtc_catalogo.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "tax/rtc/store/catalogo_rtc_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tax {

using framework::IEditorCadastro;
using framework::TAcaoCadastroSimples;

namespace {

QDoubleSpinBox* Reducao(QWidget* Pai, const char* Nome) {
    auto* e = new QDoubleSpinBox(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    // Four decimals match the scale Ler uses when it turns the value into a Currency.
    e->setDecimals(4);
    // Wider than the rule so that a value above 100 reaches the rule's message.
    e->setRange(-999.9999, 999.9999);
    e->setFixedWidth(120);
    return e;
}

}  // namespace

TfrmRTCCadastroClassificacao::TfrmRTCCadastroClassificacao(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmRTCCadastroClassificacao"));
    setWindowTitle(QString::fromUtf8("Cadastro de classificação tributária"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    // QLineEdit applies its maximum length to text set by code too, so Abrir would show a longer
    // stored value cut, and Ler would return it cut. The same goes for the CST and the
    // description.
    edCodigo->setMaxLength(6);
    edCodigo->setFixedWidth(100);
    edCST = new QLineEdit(tbsDados);
    edCST->setObjectName(QStringLiteral("edCST"));
    edCST->setMaxLength(3);
    edCST->setFixedWidth(100);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(250);
    edDescricao->setMinimumWidth(420);
    cbTipoAliquota = new QComboBox(tbsDados);
    cbTipoAliquota->setObjectName(QStringLiteral("cbTipoAliquota"));
    edReducaoIBS = Reducao(tbsDados, "edReducaoIBS");
    edReducaoCBS = Reducao(tbsDados, "edReducaoCBS");
    campos->addRow(QStringLiteral("cClassTrib *"), edCodigo);
    campos->addRow(QStringLiteral("CST IBS/CBS *"), edCST);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QString::fromUtf8("Tipo de alíquota *"), cbTipoAliquota);
    campos->addRow(QString::fromUtf8("Redução de IBS (%)"), edReducaoIBS);
    campos->addRow(QString::fromUtf8("Redução de CBS (%)"), edReducaoCBS);
    auto* documentos = new QGroupBox(QStringLiteral("Documentos fiscais habilitados"), tbsDados);
    auto* l = new QHBoxLayout(documentos);
    // Creates a check box, adds it to the row and returns it, so the member pointer and the object
    // name are set in one place.
    auto marca = [&](const char* texto, const char* nome) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), documentos);
        c->setObjectName(QString::fromLatin1(nome));
        l->addWidget(c);
        return c;
    };
    ckNFe = marca("NF-e", "ckNFe");
    ckNFCe = marca("NFC-e", "ckNFCe");
    ckCTe = marca("CT-e", "ckCTe");
    ckCTeOS = marca("CT-e OS", "ckCTeOS");
    campos->addRow(documentos);
}

void TfrmRTCCadastroClassificacao::Abrir(const TClassificacaoRTC& Registro) {
    // The whole record is kept, not just the fields shown, because Ler starts from it.
    FOriginal = Registro;
    // A blank code marks a new record. For an existing one the code is read-only, so an edit
    // cannot turn the record into another classification.
    const bool nova = Registro.Codigo.trimmed().isEmpty();
    lbCodigo->setText(Registro.Codigo);
    edCodigo->setText(Registro.Codigo.trimmed());
    edCodigo->setReadOnly(!nova);
    edCST->setText(Registro.CST.trimmed());
    edDescricao->setText(Registro.Descricao);
    cbTipoAliquota->clear();
    // The blank first entry stands for no type chosen, so a new record does not silently take the
    // first real type.
    cbTipoAliquota->addItem(QString());
    cbTipoAliquota->addItems(TiposAliquotaRTC());
    const QString tipo = Registro.TipoAliquota.trimmed();
    // A stored type that is no longer in the list is added, so opening and saving the record does
    // not change it.
    if (!tipo.isEmpty() && cbTipoAliquota->findText(tipo) < 0)
        cbTipoAliquota->addItem(tipo);
    // findText gives -1 when nothing matches, and qMax turns that into 0, the blank entry.
    cbTipoAliquota->setCurrentIndex(qMax(0, cbTipoAliquota->findText(tipo)));
    edReducaoIBS->setValue(Registro.ReducaoIBS.ToDouble());
    edReducaoCBS->setValue(Registro.ReducaoCBS.ToDouble());
    ckNFe->setChecked(Registro.NFe);
    ckNFCe->setChecked(Registro.NFCe);
    ckCTe->setChecked(Registro.CTe);
    ckCTeOS->setChecked(Registro.CTeOS);
}

// Texts are returned as typed, without trimming; checking them is left to the validation given to
// the controller.
TClassificacaoRTC TfrmRTCCadastroClassificacao::Ler() const {
    TClassificacaoRTC r = FOriginal;
    r.Codigo = edCodigo->text();
    r.CST = edCST->text();
    r.Descricao = edDescricao->text();
    r.TipoAliquota = cbTipoAliquota->currentText();
    // The raw value counts ten-thousandths: 33.3333 becomes 333333. Rounding is needed because the
    // product of a double may fall just short of the whole number, and truncation would lose a
    // unit.
    r.ReducaoIBS = Currency::FromRaw(qRound64(edReducaoIBS->value() * 10000));
    r.ReducaoCBS = Currency::FromRaw(qRound64(edReducaoCBS->value() * 10000));
    r.NFe = ckNFe->isChecked();
    r.NFCe = ckNFCe->isChecked();
    r.CTe = ckCTe->isChecked();
    r.CTeOS = ckCTeOS->isChecked();
    return r;
}

TfrmRTCManutencaoCatalogo::TfrmRTCManutencaoCatalogo(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmRTCManutencaoCatalogo"));
    // The column names belong to the list, where CLASSIFICACAO carries the CST. The search fields
    // in Abrir and the Locate in AbrirPeloSeletor use the same names, so a rename has to cover
    // them all.
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("cClassTrib"), 80},
                               {"CLASSIFICACAO", QStringLiteral("CST IBS/CBS"), 85},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 380},
                               {"TIPO_ALIQUOTA", QString::fromUtf8("Tipo de alíquota"), 170},
                               {"IND_NFE_MARCA", QStringLiteral("NF-e"), 50},
                               {"IND_NFCE_MARCA", QStringLiteral("NFC-e"), 50},
                               {"IND_CTE_MARCA", QStringLiteral("CT-e"), 50},
                               {"IND_CTEOS_MARCA", QStringLiteral("CT-e OS"), 60}});
}

TfrmRTCManutencaoCatalogo::~TfrmRTCManutencaoCatalogo() {
    // Members of this class are destroyed before its base class, so the controller is released
    // here, while the connection its repository refers to still exists.
    AdotarControleCadastro(nullptr);
}

void TfrmRTCManutencaoCatalogo::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Created before the repository, which is given a reference to it, and kept as a member so
    // that it outlives this method.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioCatalogoRTC>(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TClassificacaoRTC>>(
        *this, Lista, repositorio, PodeExportar, true,
        [this](const TClassificacaoRTC& registro) -> IEditorCadastro* {
            // The tab is filled before the controller receives it, with this window as its parent.
            auto* aba = new TfrmRTCCadastroClassificacao(this);
            aba->Abrir(registro);
            return aba;
        },
        [](IEditorCadastro& editor) {
            // The cast holds because the callback above creates editors of this type alone;
            // another type would raise std::bad_cast.
            return dynamic_cast<TfrmRTCCadastroClassificacao&>(editor).Ler();
        },
        NovaClassificacaoRTC, ValidarClassificacaoRTC, ClassificacaoIdentificada,
        DescreverClassificacaoRTC);
    IniciarControleCadastro(std::move(controle));
    using framework::TCampoBusca;
    using framework::TModoBusca;
    ConfigurarBusca(QString::fromUtf8("Buscar por cClassTrib, CST ou descrição"),
                    {TCampoBusca::Criar("CODIGO", QStringLiteral("cClassTrib"),
                                        TModoBusca::bmContem, QString(), true),
                     TCampoBusca::Criar("CLASSIFICACAO", QStringLiteral("CST IBS/CBS"),
                                        TModoBusca::bmContem, QString(), true),
                     TCampoBusca::Criar("DESCRICAO", QString::fromUtf8("Descrição"),
                                        TModoBusca::bmContem, QString(), true)});
    ReaplicarBusca();
}

TfrmRTCManutencaoCatalogo* TfrmRTCManutencaoCatalogo::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmRTCManutencaoCatalogo>(
        AOwner, kMenuCatalogoRTC);
}

// A blank code starts an insert, any other an edit of that classification. Null comes back when a
// permission is missing, or when the code is unknown and the window was created just for this
// call. If opening the new window fails, the exception reaches the caller.
TfrmRTCManutencaoCatalogo* TfrmRTCManutencaoCatalogo::AbrirPeloSeletor(QWidget* Janela,
                                                                       const QString& Codigo) {
    const QString codigo = Codigo.trimmed();
    framework::TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!framework::PermissoesMenuUsuario(kMenuCatalogoRTC, permissoes, podeExportar))
        return nullptr;
    // The right required depends on the action: inserting for a blank code, editing otherwise. A
    // refusal shows no message here.
    if (!permissoes.Contem(codigo.isEmpty() ? TAcaoCadastroSimples::csIncluir
                                            : TAcaoCadastroSimples::csEditar))
        return nullptr;
    // A catalogue tab already open is used.
    TfrmRTCManutencaoCatalogo* aberta = nullptr;
    // A window without a controller has not been through Abrir and cannot serve, so it is passed
    // over. If several qualify, the last one met is used.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<TfrmRTCManutencaoCatalogo*>(w); t && t->TemControleCadastro())
            aberta = t;
    const bool nova = aberta == nullptr;
    TfrmRTCManutencaoCatalogo* janela = aberta;
    if (nova) {
        janela = new TfrmRTCManutencaoCatalogo(Janela);
        try {
            janela->Abrir(permissoes, podeExportar);
        } catch (...) {
            // The window is not yet on display when Abrir fails; without this it would linger as a
            // hidden child of Janela.
            delete janela;
            throw;
        }
    }
    if (!codigo.isEmpty()) {
        // Moves the list to the wanted row, which the edit started below depends on, since
        // EditarClick is given no code.
        if (!janela->Lista.Locate({QStringLiteral("CODIGO")}, {codigo})) {
            framework::TMensagemControl::ShowAviso(
                QString::fromUtf8("Classificação tributária"),
                QString::fromUtf8("O código informado não está no catálogo de classificações."));
            // A window made for this call has not been shown and is discarded; one the user
            // already had open is left in place and returned.
            if (nova) {
                delete janela;
                return nullptr;
            }
            return janela;
        }
        janela->gridDados->Recarregar();
    }
    if (nova) {
        janela->Exibir();
    } else {
        // A reused list is brought forward as a tab of the main window, or simply shown when there
        // is no main window.
        if (auto* principal = framework::JanelaPrincipal())
            principal->AtivarAba(janela);
        janela->show();
    }
    // The action comes last, once the window is on display and the list stands on the right row.
    if (codigo.isEmpty())
        janela->ControleCadastro()->NovoClick();
    else
        janela->ControleCadastro()->EditarClick();
    return janela;
}

}  // namespace tax
