/*
 * Shows the window that gathers the options of a SPED Fiscal run, keeps them in the configuration
 * and starts the generation. The constructor builds the tabs, fills the lists and only then
 * connects the signals; the first show loads the stored options and proposes the previous month.
 * Confirming takes a snapshot through Opcoes, which TGeracaoEfdIcmsIpi first prepares and then
 * writes out. Several lists and the revenue code are stored as soon as they change, while the
 * check boxes wait for GravarOpcoes after a successful or cancelled run. FExecutando keeps a
 * second run from starting inside the first.
 */
#include "tools/sped/efdicmsipi/ui/frm_principal_efd.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tools::efdicmsipi {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// Entries are whole texts, code and description together, and the configuration stores the chosen
// text, not a position. Rewording an entry therefore makes a stored choice fail to match in
// CarregarLista. Long entries are built from adjacent literals, so only the comma ends an entry;
// leaving one out would join two of them.
const char* const kAjustes[] = {
    "MG009999 - Apuração do ICMS; Outros débitos para ajuste de apuração ICMS;",
    "MG010001 - Apuração do ICMS; Estorno de créditos; determinados por ato administrativo ou "
    "judicial.",
    "MG019999 - Apuração do ICMS; Estorno de créditos para ajuste de apuração ICMS.",
    "MG020001 - Apuração do ICMS; Outros créditos; determinados por ato administrativo ou "
    "judicial.",
    "MG020002 - Apuração do ICMS; Outros créditos; referentes ao Valor total do crédito presumido.",
    "MG020004 - Apuração do ICMS; Outros créditos; referente à apropriação de crédito do CIAP",
    "MG020005 - Apuração do ICMS; Outros créditos; Crédito do imposto corretamente destacado em "
    "documento fiscal, previamente escriturado, e não aproveitado na época própria",
    "MG029999 - Apuração do ICMS; Outros créditos para ajuste de apuração ICMS.",
    "MG030001 - Apuração do ICMS; Estorno de débitos; determinados por ato administrativo ou "
    "judicial.",
    "MG030002 - Apuração do ICMS; Estorno de débitos; referente ao CTRC emitido pelo "
    "transportador, com ICMS de responsabilidade do remetente/alienante.",
    "MG030003 - Apuração do ICMS; Estorno de débitos; lançamento efetuado em decorrência de "
    "emissão de documento fiscal relativo à operação também registrada em ECF",
    "MG039999 - Apuração do ICMS; Estorno de débitos para ajuste de apuração ICMS.",
    "MG040001 - Apuração do ICMS; Dedução do imposto apurado; Utilização de crédito transferido, "
    "limitado a 30% do débito.",
    "MG040002 - Apuração do ICMS; Dedução do imposto apurado; Transferência entre 2 "
    "estabelecimentos do mesmo titular.",
    "MG040003 - Apuração do ICMS; Dedução do imposto apurado; Incentivo fiscal à cultura",
    "MG040004 - Apuração do ICMS; Dedução do imposto apurado; Incentivo fiscal ao esporte",
    "MG049999 - Apuração do ICMS; Deduções do imposto apurado na apuração ICMS.",
    "MG050000 - Apuração do ICMS; Débito Especial; ICMS Diferença de Alíquota apurado em "
    "verificação fiscal.",
    "MG050001 - Apuração do ICMS; Débito Especial; ICMS Diferença de Alíquota apurado após o "
    "vencimento.",
    "MG050006 - Apuração do ICMS; Débito Especial; Fundo de Erradicação da Miséria - FEM",
    "MG050007 - Apuração do ICMS; Débito Especial; Fundo de Erradicação da Miséria - FEM - "
    "Antecipado",
    "MG050099 - Apuração do ICMS; Débito Especial; ICMS Diferença de Alíquota - outros",
    "MG050200 - Apuração do ICMS; Débito Especial; ICMS referente ao diferimento, apurado por "
    "verificação fiscal.",
    "MG050201 - Apuração do ICMS; Débito Especial; ICMS referente ao diferimento, apurado após o "
    "vencimento.",
    "MG050299 - Apuração do ICMS; Débito Especial; ICMS referente a diferimento - outros",
    "MG050300 - Apuração do ICMS; Débito Especial; ICMS referente à Antecipação tributária, "
    "apurado por verificação fiscal.",
    "MG050301 - Apuração do ICMS; Débito Especial; ICMS referente à Antecipação tributária, "
    "apurado após o vencimento.",
    "MG050399 - Apuração do ICMS; Débito Especial; ICMS referente à Antecipação tributária - "
    "outros",
    "MG050400 - Apuração do ICMS; Débito Especial; ICMS destacado a menor, apurado em verificação "
    "fiscal.",
    "MG050401 - Apuração do ICMS; Débito Especial; ICMS destacado a menor, apurado após o "
    "vencimento.",
    "MG059998 - Apuração do ICMS; Débito Especial; ICMS - Outros.",
};
// The first entry must stay first: Opcoes falls back to it when no code is chosen. As with the
// adjustments, the full text is what gets stored and matched.
const char* const kIcmsRecolher[] = {
    "000 - ICMS a recolher",
    "001 - ICMS da substituição tributária pelas entradas",
    "002 - ICMS da substituição tributária pelas saídas para o Estado",
    "003 - Antecipação do diferencial de alíquotas do ICMS",
    "004 - Antecipação do ICMS da importação",
    "005 - Antecipação tributária",
    "006 - ICMS resultante da alíquota adicional dos itens incluídos no Fundo de Combate à Pobreza",
    "090 - Outras obrigações do ICMS",
    "999 - ICMS da substituição tributária pelas saídas para outro Estado",
};

// The length is passed in because an array decays to a pointer here; callers take it with
// std::size, so adding an entry to a table needs no other change.
QStringList Lista(const char* const* itens, std::size_t n) {
    return tools::sped::ListaFixa(itens, n);
}

// Gives the lists of this window the same two size arguments, so that they are set in one place.
QComboBox* Caixa(QWidget* dono, const char* nome, const QStringList& itens) {
    return tools::sped::CaixaLista(dono, nome, itens, 12, 20);
}

// Creates the project's own date editor but hands it out as a QDateEdit, which is all the window
// needs. The parent owns it, so callers never delete it.
QDateEdit* Data(QWidget* dono, const char* nome, const QString& formato) {
    auto* d = new platform::ui::TEditorData(dono);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(formato);
    d->setCalendarPopup(true);
    return d;
}

// The document groups start checked.
QCheckBox* Caixinha(QWidget* dono, const char* nome, const QString& texto) {
    // The checked state is only a starting value; showEvent replaces it with the stored option on
    // the first show.
    QCheckBox* c = tools::sped::CaixaMarcar(dono, nome, texto);
    c->setChecked(true);
    return c;
}

// A value typed in the Brazilian form ("1.234,56"), or a plain number.
std::optional<Currency> LerValor(const QString& texto) {
    // A blank field counts as zero and not as an error, so the user may simply clear it. The
    // optional is left without a value only for text that cannot be read, and callers must test it
    // before using it.
    if (texto.trimmed().isEmpty()) {
        return Currency();
    }
    return platform::base::LerValorDigitado(texto);
}

}  // namespace

// Builds the list anew on each call from the fixed table; the window uses it to fill cbxAJUcodigo.
QStringList CodigosAjusteApuracao() {
    return Lista(kAjustes, std::size(kAjustes));
}

// Used twice: to fill the list of the tab and, in Opcoes, to obtain the default code.
QStringList CodigosIcmsRecolher() {
    return Lista(kIcmsRecolher, std::size(kIcmsRecolher));
}

// Adds only the prefix of this kind of file; the rest of the name is put together by the shared
// SPED helper from the company's CNPJ and the two dates.
QString ArquivoEfdProposto(const QString& cnpjEmpresa, const QDate& inicio, const QDate& fim) {
    return tools::sped::ArquivoSpedProposto(QStringLiteral("SPEDFISCAL_"), cnpjEmpresa, inicio,
                                            fim);
}

// FDM and FConfig are held by reference and must outlive the window. FxSPED belongs to the window
// and is reused by each run, whereas the TGeracaoEfdIcmsIpi is created anew for each one.
TfrmPrincipal::TfrmPrincipal(TdtmConexao& dm, framework::TConfigINI& config, QWidget* parent)
    : TfrmGeracaoSped(parent),
      FDM(dm),
      FConfig(config),
      FxSPED(std::make_unique<tools::sped::efd::TFxSPEDFiscal>()) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Geração de SPED Fiscal"));
    lbDescTela->setText(QStringLiteral("Geração do SPED Fiscal"));
    resize(627, 490);
    // The file dialog sits behind a replaceable function, so ProcurarArquivo can be driven without
    // opening a real dialog. An empty result means that nothing was chosen.
    EscolherArquivo = [this](const QString& nome) {
        return tools::sped::EscolherArquivoTexto(this, nome, QFileDialog::DontUseNativeDialog,
                                                 false);
    };

    // Widgets are created with a parent, so Qt deletes them with the window; the raw pointers kept
    // as fields own nothing.
    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(8, 6, 8, 4);
    pcPrincipal = new QTabWidget(pnCorpo);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    corpo->addWidget(pcPrincipal);

    // Principal.
    auto* tabPrincipal = new QWidget(pcPrincipal);
    tabPrincipal->setObjectName(QStringLiteral("tabPrincipal"));
    auto* principal = new QVBoxLayout(tabPrincipal);
    auto* gbPeriodo = new QGroupBox(QString::fromUtf8(" Período "), tabPrincipal);
    auto* periodo = new QGridLayout(gbPeriodo);
    // The grid has three columns, start date, "a" and end date; labels and the file line span all
    // three.
    periodo->addWidget(new QLabel(QString::fromUtf8("Período de geração *"), gbPeriodo), 0, 0, 1,
                       3);
    edtDataInicial = Data(gbPeriodo, "edtDataInicial", QStringLiteral("dd/MM/yyyy"));
    edtDataFinal = Data(gbPeriodo, "edtDataFinal", QStringLiteral("dd/MM/yyyy"));
    periodo->addWidget(edtDataInicial, 1, 0);
    periodo->addWidget(new QLabel(QStringLiteral("a"), gbPeriodo), 1, 1);
    periodo->addWidget(edtDataFinal, 1, 2);
    periodo->addWidget(new QLabel(QString::fromUtf8("Local de geração do arquivo *"), gbPeriodo), 2,
                       0, 1, 3);
    periodo->addLayout(CriaLinhaArquivo(gbPeriodo), 3, 0, 1, 3);
    principal->addWidget(gbPeriodo);

    auto* listas = new QFormLayout;
    // Opcoes passes on the position in this list and the next two, not the text, so the order of
    // the entries is part of their meaning: 0 is the original file, 1 the substitute.
    edTipoEscrituracao = Caixa(tabPrincipal, "edTipoEscrituracao",
                               {QStringLiteral("0 - Remessa do arquivo original"),
                                QStringLiteral("1 - Remessa do arquivo substituto")});
    edPerfilAprenstacaoFiscal =
        Caixa(tabPrincipal, "edPerfilAprenstacaoFiscal",
              {QStringLiteral("A - Perfil A"), QStringLiteral("B - Perfil B"),
               QStringLiteral("C - Perfil C")});
    // The last entry is empty and has position 2. With no entry selected the position is -1
    // instead, which is what CarregarLista leaves for an empty stored text.
    edCodigoIITP = Caixa(tabPrincipal, "edCodigoIITP",
                         {QStringLiteral("0 - Industrial ou equiparado a industrial"),
                          QStringLiteral("1 - Outros"), QString()});
    listas->addRow(QString::fromUtf8("Tipo Escrituração"), edTipoEscrituracao);
    listas->addRow(QString::fromUtf8("Perfil de apresentação do arquivo fiscal"),
                   edPerfilAprenstacaoFiscal);
    listas->addRow(QStringLiteral("Indicador do tipo de atividade"), edCodigoIITP);
    principal->addLayout(listas);

    auto* grupos = new QGridLayout;
    ckEntradas = Caixinha(tabPrincipal, "ckEntradas", QStringLiteral("Entradas"));
    ckSaidas = Caixinha(tabPrincipal, "ckSaidas", QStringLiteral("Saidas"));
    ckSaidasA1 = Caixinha(tabPrincipal, "ckSaidasA1", QStringLiteral("Saidas A1"));
    ckCupomFiscal = Caixinha(tabPrincipal, "ckCupomFiscal", QStringLiteral("Cupom Fiscal"));
    ckCupomSAT = Caixinha(tabPrincipal, "ckCupomSAT", QStringLiteral("Cupom Sat"));
    ckNFCe = Caixinha(tabPrincipal, "ckNFCe", QStringLiteral("NFC-E"));
    ckCartao = Caixinha(tabPrincipal, "ckCartao", QString::fromUtf8("Inf. Cartão"));
    const QList<QCheckBox*> documentos{ckEntradas, ckSaidas, ckSaidasA1, ckCupomFiscal,
                                       ckCupomSAT, ckNFCe,   ckCartao};
    // Four boxes to a row: the seven fill columns 0 to 3 of row 0 and 0 to 2 of row 1. Index 4,
    // ckCupomSAT, gives 4 / 4 = 1 and 4 % 4 = 0, the start of the second row.
    for (int i = 0; i < documentos.size(); ++i) {
        grupos->addWidget(documentos[i], i / 4, i % 4);
    }
    principal->addLayout(grupos);

    principal->addWidget(CriaAndamento(tabPrincipal, QStringLiteral(" Andamento ")));
    principal->addStretch(1);
    pcPrincipal->addTab(tabPrincipal, QStringLiteral("Principal"));

    // Inventory.
    auto* tabInventario = new QWidget(pcPrincipal);
    auto* inventario = new QFormLayout(tabInventario);
    lcbInventario = Caixa(tabInventario, "lcbInventario", {});
    lcbInventarioData = Data(tabInventario, "lcbInventarioData", QStringLiteral("dd/MM/yyyy"));
    lcbInventarioData->setEnabled(false);
    // Qt shows the special text whenever the editor holds its minimum date, so 1900-01-01 stands
    // for "no date" and appears blank. The field is disabled and simply follows the chosen
    // inventory.
    lcbInventarioData->setSpecialValueText(QStringLiteral(" "));
    lcbInventarioData->setMinimumDate(QDate(1900, 1, 1));
    lcbInventarioData->setDate(lcbInventarioData->minimumDate());
    cbxInventarioMotivo = Caixa(
        tabInventario, "cbxInventarioMotivo",
        {QString::fromUtf8("01 - No final do período."),
         QString::fromUtf8("02 - Na mundança de forma de tributação da mercadoria (ICMS)."),
         QString::fromUtf8("03 - Na solicitação da baixa cadastral, paralisação temporária e "
                           "outras sutuações."),
         QString::fromUtf8("04 - Na alteração de regime de pagamento - condição de contribuinte."),
         QString::fromUtf8("05 - Por determinação dos fiscos.")});
    cbxInventarioMotivo->setEnabled(false);
    inventario->addRow(QString::fromUtf8("Selecione o Inventário"), lcbInventario);
    inventario->addRow(QStringLiteral("Data"), lcbInventarioData);
    inventario->addRow(QStringLiteral("Selecione o Motivo"), cbxInventarioMotivo);
    pcPrincipal->addTab(tabInventario, QString::fromUtf8("Inventário"));

    // Adjustment.
    auto* tabAjuste = new QWidget(pcPrincipal);
    tabAjuste->setObjectName(QStringLiteral("tabREG_E111"));
    auto* ajuste = new QFormLayout(tabAjuste);
    cbxAJUcodigo = Caixa(tabAjuste, "cbxAJUcodigo", CodigosAjusteApuracao());
    // Starts with no adjustment selected, so Opcoes yields an empty code until the user picks one
    // or the tab loads the stored one.
    cbxAJUcodigo->setCurrentIndex(-1);
    edtAJUdescriCOMPL = new QLineEdit(tabAjuste);
    edtAJUdescriCOMPL->setObjectName(QStringLiteral("edtAJUdescriCOMPL"));
    edtAJUvalor = new QLineEdit(QStringLiteral("0,00"), tabAjuste);
    edtAJUvalor->setObjectName(QStringLiteral("edtAJUvalor"));
    edtAJUvalor->setAlignment(Qt::AlignRight);
    ckAproveitarICMS =
        Caixinha(tabAjuste, "ckAproveitarICMS", QString::fromUtf8("Aproveitar Créditos de ICMS"));
    ckAproveitarICMSST = Caixinha(tabAjuste, "ckAproveitarICMSST",
                                  QString::fromUtf8("Aproveitar Crédidos de ICMS ST"));
    ckAproveitarIPI =
        Caixinha(tabAjuste, "ckAproveitarIPI", QString::fromUtf8("Aproveitar Créditos de IPI"));
    ckSomaIPIBaseCalculo = Caixinha(tabAjuste, "ckSomaIPIBaseCalculo",
                                    QString::fromUtf8("Somar IPI na base de Cálculo do ICMS"));
    ajuste->addRow(QString::fromUtf8("Código ajuste da apuração/dedução"), cbxAJUcodigo);
    ajuste->addRow(QString::fromUtf8("Descrição complementar"), edtAJUdescriCOMPL);
    ajuste->addRow(QStringLiteral("Valor do Ajuste"), edtAJUvalor);
    for (QCheckBox* c :
         {ckAproveitarICMS, ckAproveitarICMSST, ckAproveitarIPI, ckSomaIPIBaseCalculo}) {
        ajuste->addRow(c);
    }
    pcPrincipal->addTab(tabAjuste, QString::fromUtf8("Ajuste/Benefício/Incentivo"));

    // ICMS to pay.
    auto* tabIcms = new QWidget(pcPrincipal);
    tabIcms->setObjectName(QStringLiteral("tabREG_E116"));
    auto* icms = new QFormLayout(tabIcms);
    cbxCodICMSRecolherRecolhido =
        Caixa(tabIcms, "cbxCodICMSRecolherRecolhido", CodigosIcmsRecolher());
    edtCodigoReceita = new QLineEdit(QStringLiteral("046-2"), tabIcms);
    edtCodigoReceita->setObjectName(QStringLiteral("edtCodigoReceita"));
    edtCodigoReceita->setAlignment(Qt::AlignRight);
    edtVENCicms = Data(tabIcms, "edtVENCicms", QStringLiteral("dd/MM/yyyy"));
    edtMesReferente = Data(tabIcms, "edtMesReferente", QStringLiteral("MM/yyyy"));
    // Disabled because DataInicialAlterada fills it from the start date.
    edtMesReferente->setEnabled(false);
    edtVLRicms = new QLineEdit(QStringLiteral("0,00"), tabIcms);
    edtVLRicms->setObjectName(QStringLiteral("edtVLRicms"));
    edtVLRicms->setAlignment(Qt::AlignRight);
    edtVLRicms->setEnabled(false);
    icms->addRow(QString::fromUtf8("Código do ICMS recolhido ou a recolher"),
                 cbxCodICMSRecolherRecolhido);
    icms->addRow(QStringLiteral("Código da Receita"), edtCodigoReceita);
    icms->addRow(QStringLiteral("Data do Vencimento do ICMS"), edtVENCicms);
    icms->addRow(QString::fromUtf8("Mês de referência"), edtMesReferente);
    icms->addRow(QStringLiteral("Valor do ICMS a Recolher"), edtVLRicms);
    pcPrincipal->addTab(tabIcms,
                        QString::fromUtf8("ICMS Recolhido ou a Recolher - Operações Próprias"));

    // IPI.
    auto* tabIpi = new QWidget(pcPrincipal);
    tabIpi->setObjectName(QStringLiteral("tbsIPI"));
    auto* ipi = new QFormLayout(tabIpi);
    cbxIPIindicadorPeriodo =
        Caixa(tabIpi, "cbxIPIindicadorPeriodo",
              {QStringLiteral("0 - Mensal"), QStringLiteral("1 - Decendial"), QString()});
    ipi->addRow(QString::fromUtf8("Indicador de período"), cbxIPIindicadorPeriodo);
    pcPrincipal->addTab(tabIpi, QStringLiteral("IPI"));

    // The inventories of the database; the first, empty entry is "none".
    lcbInventario->addItem(QString(), 0);
    // A database error is shown but does not stop the window from opening. The inventories are
    // fetched before the loop starts, so a failure in that call leaves just the empty entry.
    try {
        for (const InventarioEfd& i : FDM.Inventarios()) {
            lcbInventario->addItem(i.descricao, i.id);
            // The id is already in the default user role, so the date goes one role further; the
            // handler of lcbInventario below reads it from there.
            lcbInventario->setItemData(lcbInventario->count() - 1, i.dataInventario,
                                       Qt::UserRole + 1);
        }
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
    }
    CarregarLista(cbxIPIindicadorPeriodo, FConfig.SpedFiscal().CodigoIPIIndicadorPeriodo());
    // With nothing stored, or a text that is not in the list, the first entry is selected. The
    // signals are not connected yet, so this default is not written to the configuration.
    if (cbxIPIindicadorPeriodo->currentIndex() < 0) {
        cbxIPIindicadorPeriodo->setCurrentIndex(0);
    }
    pcPrincipal->setCurrentIndex(0);

    // Connections come after the lists are filled and the first tab is selected, otherwise that
    // setup would already run the handlers and write to the configuration.
    connect(btProcurar, &QPushButton::clicked, this, [this] { ProcurarArquivo(); });
    connect(edtDataInicial, &QDateEdit::dateChanged, this, [this] { DataInicialAlterada(); });
    connect(edtAJUvalor, &QLineEdit::editingFinished, this, [this] { ValidarValorAjuste(); });
    connect(edtCodigoReceita, &QLineEdit::editingFinished, this,
            [this] { FConfig.SpedFiscal().SetCodigoReceita(edtCodigoReceita->text()); });
    connect(lcbInventario, &QComboBox::currentIndexChanged, this, [this](int i) {
        const QDate d = lcbInventario->itemData(i, Qt::UserRole + 1).toDate();
        // The empty entry has no date, so the editor goes back to its minimum, which shows as
        // blank.
        lcbInventarioData->setDate(d.isValid() ? d : lcbInventarioData->minimumDate());
    });
    connect(edCodigoIITP, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { FConfig.SpedFiscal().SetIndicadorAtividade(t); });
    connect(edPerfilAprenstacaoFiscal, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { FConfig.SpedFiscal().SetPerfil(t); });
    // The adjustment code lives under CodigoIcmsRecolhidoRecolher, the code of ICMS to pay
    // under CodigoAjusteApuracao (the stored files have them so).
    connect(cbxAJUcodigo, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { FConfig.SpedFiscal().SetCodigoAjusteBeneficio(t); });
    connect(cbxCodICMSRecolherRecolhido, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { FConfig.SpedFiscal().SetCodigoRecolhidoRecolher(t); });
    connect(cbxIPIindicadorPeriodo, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { FConfig.SpedFiscal().SetCodigoIPIIndicadorPeriodo(t); });
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int aba) {
        // These numbers are the positions given by the order of the addTab calls: 0 Principal, 1
        // inventory, 2 adjustment, 3 ICMS to pay, 4 IPI. Inserting or moving a tab means changing
        // them as well. The stored values are read again each time one of these tabs is entered.
        if (aba == 2) {
            CarregarLista(cbxAJUcodigo, FConfig.SpedFiscal().CodigoAjusteBeneficio());
        } else if (aba == 3) {
            CarregarLista(cbxCodICMSRecolherRecolhido,
                          FConfig.SpedFiscal().CodigoRecolhidoRecolher());
            edtCodigoReceita->setText(FConfig.SpedFiscal().CodigoReceita());
        } else if (aba == 4) {
            CarregarLista(cbxIPIindicadorPeriodo, FConfig.SpedFiscal().CodigoIPIIndicadorPeriodo());
        }
    });
}

// Defined here because destroying the unique_ptr needs the complete TFxSPEDFiscal, which this
// source includes.
TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::CarregarLista(QComboBox* lista, const QString& texto) {
    // Selecting an entry would emit currentTextChanged, and its handler would write the value just
    // read back to the configuration; for a text not found it would even replace it with an empty
    // one. The blocker lifts itself when the function returns.
    const QSignalBlocker bloqueio(lista);
    // A stored text that is none of the entries, or none at all, shows no entry.
    lista->setCurrentIndex(texto.isEmpty() ? -1 : lista->findText(texto));
}

// Fills the fields on the first show only. Qt also sends show events when a hidden window returns,
// and without FExibida these would discard what the user has entered.
void TfrmPrincipal::showEvent(QShowEvent* evento) {
    TfrmGeracaoSped::showEvent(evento);
    if (FExibida) {
        return;
    }
    FExibida = true;
    edTipoEscrituracao->setCurrentIndex(0);
    edArquivo->clear();
    // Proposes the whole previous month. On 31 March 2024 addMonths gives 29 February, as Qt
    // limits the day to the length of the month, and the start becomes 1 February. In January the
    // year goes back too.
    const QDate mesAnterior = Hoje().addMonths(-1);
    edtDataInicial->setDate(QDate(mesAnterior.year(), mesAnterior.month(), 1));
    // Called directly because setDate emits dateChanged only if the date really changes; if the
    // editor already held that day, the dependent dates would stay unset.
    DataInicialAlterada();
    edtDataInicial->setFocus();
    edtDataInicial->selectAll();
    auto& s = FConfig.SpedFiscal();
    ckEntradas->setChecked(s.GerarEntradas());
    ckSaidas->setChecked(s.GerarSaidas());
    ckSaidasA1->setChecked(s.GerarSaidasA1());
    ckCupomFiscal->setChecked(s.GerarCUF());
    ckCupomSAT->setChecked(s.GerarSAT());
    ckNFCe->setChecked(s.GerarNFCe());
    ckCartao->setChecked(s.GerarInformacoesCartao());
    CarregarLista(edCodigoIITP, s.IndicadorAtividade());
    CarregarLista(edPerfilAprenstacaoFiscal, s.Perfil());
    ckAproveitarIPI->setChecked(s.AproveitarCreditosIPI());
    ckAproveitarICMS->setChecked(s.AproveitarCreditosICMS());
    ckAproveitarICMSST->setChecked(s.AproveitarCreditosICMSST());
    ckSomaIPIBaseCalculo->setChecked(s.SomarIPIBaseICMS());
}

void TfrmPrincipal::GravarOpcoes() {
    // Stores the check boxes at most once per window. Before the first show they still hold the
    // defaults of the constructor, and saving then would overwrite the user's stored options.
    if (FOpcoesGravadas || !FExibida) {
        return;
    }
    FOpcoesGravadas = true;
    auto& s = FConfig.SpedFiscal();
    s.SetGerarEntradas(ckEntradas->isChecked());
    s.SetGerarSaidas(ckSaidas->isChecked());
    s.SetGerarSaidasA1(ckSaidasA1->isChecked());
    s.SetGerarCUF(ckCupomFiscal->isChecked());
    s.SetGerarSAT(ckCupomSAT->isChecked());
    s.SetGerarNFCe(ckNFCe->isChecked());
    s.SetGerarInformacoesCartao(ckCartao->isChecked());
    s.SetAproveitarCreditosIPI(ckAproveitarIPI->isChecked());
    s.SetAproveitarCreditosICMS(ckAproveitarICMS->isChecked());
    s.SetAproveitarCreditosICMSST(ckAproveitarICMSST->isChecked());
    s.SetSomarIPIBaseICMS(ckSomaIPIBaseCalculo->isChecked());
}

// Derives the other dates from the start date. For 10 March 2024 the period ends on 31 March, the
// reference month is March and the due date becomes 25 March. Any end or due date typed before is
// replaced, so the start has to be entered first.
void TfrmPrincipal::DataInicialAlterada() {
    const QDate d = edtDataInicial->date();
    edtDataFinal->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
    edtMesReferente->setDate(d);
    edtVENCicms->setDate(d.addDays(15));
}

void TfrmPrincipal::ValidarValorAjuste() {
    const auto valor = LerValor(edtAJUvalor->text());
    // The test for a missing value comes first, since an empty optional may not be dereferenced.
    // Zero is accepted; negative values are not.
    if (!valor || *valor < Currency()) {
        // The text is reset before the message appears: if the message box takes the focus and
        // editingFinished fires again, it finds a valid zero and gives no second message.
        edtAJUvalor->setText(QStringLiteral("0,00"));
        TMensagemControl::ShowErro(QString::fromUtf8("Valor não é válido!"));
        return;
    }
    edtAJUvalor->setText(valor->ToString(2));
}

// Copies the fields into a plain structure, so a run works on values that later edits do not
// change. Nothing is rejected here; the checks on period and file name are in btConfirmaClick.
OpcoesEfdIcmsIpi TfrmPrincipal::Opcoes() const {
    OpcoesEfdIcmsIpi o;
    o.dataInicial = edtDataInicial->date();
    o.dataFinal = edtDataFinal->date();
    o.arquivo = edArquivo->text();
    o.tipoEscrituracao = edTipoEscrituracao->currentIndex();
    o.perfil = edPerfilAprenstacaoFiscal->currentIndex();
    o.atividade = edCodigoIITP->currentIndex();
    o.entradas = ckEntradas->isChecked();
    o.saidas = ckSaidas->isChecked();
    o.saidasA1 = ckSaidasA1->isChecked();
    o.cupomFiscal = ckCupomFiscal->isChecked();
    o.cupomSat = ckCupomSAT->isChecked();
    o.nfce = ckNFCe->isChecked();
    o.cartao = ckCartao->isChecked();
    o.aproveitarIcmsSt = ckAproveitarICMSST->isChecked();
    o.aproveitarIpi = ckAproveitarIPI->isChecked();
    // Reads the id stored with the entry, where 0 means no inventory.
    o.idInventario = lcbInventario->currentData().toInt();
    o.ajusteCodigo = cbxAJUcodigo->currentText();
    o.ajusteDescricao = edtAJUdescriCOMPL->text();
    const auto valor = LerValor(edtAJUvalor->text());
    // An unreadable, zero or negative amount becomes zero without a message, as ValidarValorAjuste
    // is the one that tells the user.
    o.ajusteValor = valor && *valor > Currency() ? *valor : Currency();
    o.gerarApuracao = FConfig.SpedFiscal().GerarApuracao();
    // With no code selected the first of the table, "000 - ICMS a recolher", is used, so the
    // obligation is never left without a code.
    o.codigoObrigacao = cbxCodICMSRecolherRecolhido->currentText().isEmpty()
                            ? CodigosIcmsRecolher().first()
                            : cbxCodICMSRecolherRecolhido->currentText();
    o.codigoReceita = edtCodigoReceita->text();
    o.vencimento = edtVENCicms->date();
    o.mesReferencia = edtMesReferente->date();
    return o;
}

// Suggests a file name made from the CNPJ of company 1 and the current period. With no such row
// the CNPJ stays empty and the dialog still opens; a database error is shown and ends the search.
void TfrmPrincipal::ProcurarArquivo() {
    QString cnpj;
    try {
        platform::db::Query q(FDM.Conexao());
        q.Open(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"));
        if (!q.Eof()) {
            cnpj = q.Fields(0).AsString().trimmed();
        }
        q.Close();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    const QString escolhido =
        EscolherArquivo(ArquivoEfdProposto(cnpj, edtDataInicial->date(), edtDataFinal->date()));
    // An empty answer leaves the name already in the field untouched.
    if (!escolhido.isEmpty()) {
        edArquivo->setText(escolhido);
    }
}

[[noreturn]] void TfrmPrincipal::Cancela() const {
    // Leaves the run by exception. The type has to be the one that btConfirmaClick catches around
    // Preparar and passes to GravaArquivo, otherwise a cancel would not be recognised.
    throw ECancelamentoEfd();
}

void TfrmPrincipal::btConfirmaClick() {
    // A confirm that arrives while a run is still going on is ignored; the button itself is
    // disabled only after Preparar.
    if (FExecutando) {
        return;
    }
    const OpcoesEfdIcmsIpi o = Opcoes();
    try {
        if (o.cupomFiscal) {
            FDM.CheckMovimentoECF(o.dataInicial, o.dataFinal);
        }
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // The date and file fields checked below are on the first tab, so it is brought forward before
    // one of them receives the focus.
    pcPrincipal->setCurrentIndex(0);
    // Clears a cancel left over from an earlier attempt; otherwise a later failure would be taken
    // for a cancel and close the window.
    FCancelar = false;
    Ocioso();
    if (o.dataFinal < o.dataInicial) {
        edtDataInicial->setFocus();
        TMensagemControl::ShowErro(
            QStringLiteral("Data Final deve ser maior ou igual Data Inicial."));
        return;
    }
    if (o.arquivo.trimmed().isEmpty()) {
        edArquivo->setFocus();
        TMensagemControl::ShowErro(QStringLiteral("Digite o nome do arquivo"));
        return;
    }
    TGeracaoEfdIcmsIpi geracao(FDM, *FxSPED);
    LigaAndamento(geracao);
    // From here a cancel only sets the flag; the window closes once the run has unwound.
    FExecutando = true;
    // Stays false when Preparar is cancelled. The && below then skips the writing, and control
    // still reaches the common clean-up and the cancel branch at the end.
    bool preparado = false;
    try {
        geracao.Preparar(o);
        preparado = true;
    } catch (const ECancelamentoEfd&) {
    } catch (const platform::base::EErro& e) {
        // Only the flag needs undoing here, because the button and the panel are disabled further
        // down, after a successful or cancelled preparation.
        FExecutando = false;
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    btConfirma->setEnabled(false);
    pnCorpo->setEnabled(false);
    const bool sucesso =
        preparado && GravaArquivo<ECancelamentoEfd>([&] { geracao.Gerar(o); }, [] {});
    // Reset before the closing calls below, which must find the run finished.
    FExecutando = false;
    btConfirma->setEnabled(true);
    pnCorpo->setEnabled(true);
    edArquivo->setFocus();
    // Success reports the errors collected by the run, stores the options and confirms the window.
    // A cancel stores them too and closes as cancelled. Any other failure does neither, so the
    // window stays open with its fields intact for another try.
    if (sucesso) {
        MostraGerado(geracao.Erros());
        GravarOpcoes();
        // Names the class on purpose: an unqualified call would enter this same method again and
        // start another run.
        TfrmBasicaBranco::btConfirmaClick();
    } else if (FCancelar) {
        GravarOpcoes();
        TfrmBasicaBranco::btCancelaClick();
    }
}

}  // namespace tools::efdicmsipi
