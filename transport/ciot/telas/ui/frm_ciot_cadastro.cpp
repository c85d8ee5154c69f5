#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include "transport/ciot/telas/ui/editor_valor_ciot.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "dfe/report/core/fx_dfe_report.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"
#include "transport/ciot/telas/core/aviso_transportador_ciot.h"

namespace transport {

namespace {

using platform::base::DateTimeToTDateTime;
using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;
using platform::base::TDateTimeToDateTime;

const QString kPagamentoAPrazo = QStringLiteral("Pagamento a prazo");
const QString kValorPagamento = QStringLiteral("Valor do pagamento");
const QString kTotalParcelas = QStringLiteral("Total das parcelas");

// The editors of the grids' cells by column: text of a length, a fixed list, a date, a
// four-place value or an integer.
struct TColunaFichaCIOT {
    enum TTipo { Texto, Lista, Data, Valor, Inteiro };
    TColunaFichaCIOT(TTipo tipo = Texto, int tamanho = 0, QStringList itens = {})
        : Tipo(tipo), Tamanho(tamanho), Itens(std::move(itens)) {}
    TTipo Tipo;
    int Tamanho;
    QStringList Itens;
};

class TDelegadoFichaCIOT : public QStyledItemDelegate {
public:
    TDelegadoFichaCIOT(QList<TColunaFichaCIOT> colunas, TGradeFichaCIOT* grade)
        : QStyledItemDelegate(grade), FColunas(std::move(colunas)), FGrade(grade) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override {
        const TColunaFichaCIOT c = FColunas.value(indice.column());
        QWidget* w = nullptr;
        switch (c.Tipo) {
            case TColunaFichaCIOT::Lista: {
                auto* l = new QComboBox(parent);
                l->addItems(c.Itens);
                w = l;
                break;
            }
            case TColunaFichaCIOT::Data: {
                auto* d = new platform::ui::TEditorData(parent);
                d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
                d->setCalendarPopup(true);
                w = d;
                break;
            }
            case TColunaFichaCIOT::Valor:
                w = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), parent);
                break;
            case TColunaFichaCIOT::Inteiro: {
                auto* s = new QSpinBox(parent);
                s->setRange(0, 99);
                w = s;
                break;
            }
            case TColunaFichaCIOT::Texto: {
                auto* e = new QLineEdit(parent);
                if (c.Tamanho > 0)
                    e->setMaxLength(c.Tamanho);
                w = e;
                break;
            }
        }
        if (!w)
            w = QStyledItemDelegate::createEditor(parent, opcao, indice);
        // Enter posts the cell, as in a grid, instead of moving to the next field.
        w->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            e->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
        FGrade->RegistrarEditor(w);
        return w;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        const QVariant v = indice.data(Qt::EditRole);
        if (auto* l = qobject_cast<QComboBox*>(editor)) {
            l->setCurrentIndex(qMax(0, l->findText(v.toString())));
        } else if (auto* d = qobject_cast<QDateEdit*>(editor)) {
            d->setDate(v.toDate().isValid() ? v.toDate() : QDate::currentDate());
        } else if (auto* s = qobject_cast<QDoubleSpinBox*>(editor)) {
            s->setValue(v.toDouble());
        } else if (auto* i = qobject_cast<QSpinBox*>(editor)) {
            i->setValue(v.toInt());
        } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            e->setText(v.toString());
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override {
        QVariant v;
        if (auto* l = qobject_cast<QComboBox*>(editor))
            v = l->currentText();
        else if (auto* d = qobject_cast<QDateEdit*>(editor))
            v = d->date();
        else if (auto* s = qobject_cast<QDoubleSpinBox*>(editor))
            v = s->value();
        else if (auto* i = qobject_cast<QSpinBox*>(editor))
            v = i->value();
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            v = e->text();
        modelo->setData(indice, v, Qt::EditRole);
    }
    QString displayText(const QVariant& valor, const QLocale& local) const override {
        if (valor.typeId() == QMetaType::Double)
            return platform::report::FormatFloat(QStringLiteral("#,##0.00##"), valor.toDouble(),
                                                 platform::base::TFormatSettings::Brazilian());
        if (valor.typeId() == QMetaType::QDate)
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return QStyledItemDelegate::displayText(valor, local);
    }

private:
    QList<TColunaFichaCIOT> FColunas;
    TGradeFichaCIOT* FGrade;
};

// A cell is edited by typing into it, F2 or a double click; moving the cursor does not open it.
constexpr QAbstractItemView::EditTriggers kGatilhosEdicao = QAbstractItemView::DoubleClicked |
                                                            QAbstractItemView::EditKeyPressed |
                                                            QAbstractItemView::AnyKeyPressed;

void Configurar(TGradeFichaCIOT& grade, const QList<TColunaFichaCIOT>& colunas) {
    grade.setItemDelegate(new TDelegadoFichaCIOT(colunas, &grade));
}

QLabel* Rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

QLineEdit* Texto(QWidget* pai, int tamanho) {
    auto* e = new QLineEdit(pai);
    e->setMaxLength(tamanho);
    return e;
}

void AdicionarCampo(QGridLayout* g, int linha, int coluna, const QString& rotulo, QWidget* campo,
                    QWidget* pai, int largura = 1) {
    g->addWidget(Rotulo(rotulo, campo, pai), linha, coluna * 2);
    g->addWidget(campo, linha, coluna * 2 + 1, 1, largura);
}

// Shows or hides an editor with the label that names it.
void ExibirComRotulo(QWidget* campo, bool visivel) {
    campo->setVisible(visivel);
    for (QLabel* l : campo->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() == campo)
            l->setVisible(visivel);
    }
}

QString Mensagem(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e))
        return erro->Mensagem();
    return QString::fromUtf8(e.what());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TGradeFichaCIOT::TGradeFichaCIOT(const QStringList& titulos, QWidget* parent)
    : QTableWidget(0, int(titulos.size()), parent) {
    setHorizontalHeaderLabels(titulos);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(22);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(kGatilhosEdicao);
    connect(this, &QTableWidget::itemChanged, this, [this] {
        if (AoAlterar)
            AoAlterar();
    });
}

void TGradeFichaCIOT::PostarEdicao() {
    if (FEditor && state() == QAbstractItemView::EditingState) {
        QWidget* w = FEditor;
        commitData(w);
        closeEditor(w, QAbstractItemDelegate::NoHint);
    }
    FEditor = nullptr;
}

void TGradeFichaCIOT::IncluirLinha() {
    if (FSomenteLeitura)
        return;
    PostarEdicao();
    const int linha = rowCount();
    insertRow(linha);
    setCurrentCell(linha, 0);
}

void TGradeFichaCIOT::ExcluirLinha() {
    if (FSomenteLeitura || currentRow() < 0)
        return;
    PostarEdicao();
    removeRow(currentRow());
    if (AoAlterar)
        AoAlterar();
}

void TGradeFichaCIOT::DefinirSomenteLeitura(bool somenteLeitura) {
    FSomenteLeitura = somenteLeitura;
    setEditTriggers(somenteLeitura ? QAbstractItemView::NoEditTriggers : kGatilhosEdicao);
}

QVariant TGradeFichaCIOT::Dado(int linha, int coluna) const {
    const QTableWidgetItem* i = item(linha, coluna);
    return i ? i->data(Qt::EditRole) : QVariant();
}

QString TGradeFichaCIOT::Texto(int linha, int coluna) const {
    return Dado(linha, coluna).toString();
}

void TGradeFichaCIOT::DefinirDado(int linha, int coluna, const QVariant& valor) {
    auto* i = new QTableWidgetItem;
    i->setData(Qt::EditRole, valor);
    setItem(linha, coluna, i);
}

void TGradeFichaCIOT::keyPressEvent(QKeyEvent* evento) {
    if (state() != QAbstractItemView::EditingState) {
        if (evento->key() == Qt::Key_Insert && evento->modifiers() == Qt::NoModifier) {
            IncluirLinha();
            return;
        }
        if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::ControlModifier) {
            ExcluirLinha();
            return;
        }
    }
    QTableWidget::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------------------------

TfrmCIOTCadastro::TfrmCIOTCadastro(QWidget* parent)
    : TfrmBasicaCadastroAba(parent), FImpressaoAviso(std::make_unique<dfe::TFxDFeReport>()) {
    setObjectName(QStringLiteral("frmCIOTCadastro"));
    setWindowTitle(QString::fromUtf8("Operação de transporte (CIOT)"));
    DefinirTitulo(QString::fromUtf8("Operação de transporte (CIOT)"), false);
    AbrirEndereco = [](const QString& endereco) { framework::AbrirEnderecoWeb(endereco); };
    FImpressaoAviso->MostraPreview = false;
    FImpressaoAviso->MostraSetup = true;
    for (auto* t : {&Configuracoes, &Municipios})
        t->Clear();
    Municipios.AddField(
        platform::db::MakeField(QStringLiteral("IBGE"), platform::db::FieldType::Integer));
    Municipios.AddField(platform::db::MakeField(QStringLiteral("MUNICIPIO"),
                                                platform::db::FieldType::VarChar, 120));
    Municipios.Open();
    CriarPaginas();
}

TfrmCIOTCadastro::~TfrmCIOTCadastro() = default;

QWidget* TfrmCIOTCadastro::CriarPagina(const QString& titulo, QWidget*& painel) {
    auto* pagina = new QWidget(pgCIOT);
    auto* l = new QVBoxLayout(pagina);
    painel = new QWidget(pagina);
    l->addWidget(painel);
    l->addStretch(1);
    pgCIOT->addTab(pagina, titulo);
    return pagina;
}

void TfrmCIOTCadastro::CriarPaginas() {
    auto* corpo = new QVBoxLayout(tbsDados);
    corpo->setContentsMargins(8, 8, 8, 8);
    pgCIOT = new QTabWidget(tbsDados);
    pgCIOT->setObjectName(QStringLiteral("pgCIOT"));
    corpo->addWidget(pgCIOT);

    // Identificação
    tbsIdentificacao = CriarPagina(QString::fromUtf8("Identificação"), pnIdentificacao);
    {
        auto* g = new QGridLayout(pnIdentificacao);
        QWidget* p = pnIdentificacao;
        OrigemDosDados = new QLabel(p);
        OrigemDosDados->setObjectName(QStringLiteral("OrigemDosDados"));
        g->addWidget(OrigemDosDados, 0, 0, 1, 4);
        edConfiguracao = new platform::ui::TComboColunas(p);
        edConfiguracao->DefinirColunas(
            {QString::fromUtf8("Descrição"), QStringLiteral("Canal"), QStringLiteral("Ambiente")});
        edConfiguracao->setMinimumWidth(320);
        btAtualizarCanais = new QPushButton(QStringLiteral("Atualizar canais"), p);
        AdicionarCampo(g, 1, 0, QString::fromUtf8("Configuração do canal *"), edConfiguracao, p);
        g->addWidget(btAtualizarCanais, 1, 2);
        edModalidade = new QComboBox(p);
        edModalidade->addItems({QString::fromUtf8("Lotação"), QStringLiteral("Fracionada"),
                                QStringLiteral("TAC agregado")});
        edModalidade->setCurrentIndex(-1);
        AdicionarCampo(g, 2, 0, QStringLiteral("Modalidade *"), edModalidade, p);
        edContratante = Texto(p, 14);
        AdicionarCampo(g, 3, 0, QStringLiteral("CPF/CNPJ do contratante"), edContratante, p);
        edContratado = Texto(p, 14);
        AdicionarCampo(g, 4, 0, QStringLiteral("CPF/CNPJ do contratado"), edContratado, p);
        edRNTRC = Texto(p, 8);
        btBuscarRNTRC = new QPushButton(QStringLiteral("Buscar"), p);
        btBuscarRNTRC->setToolTip(
            QString::fromUtf8("Buscar RNTRC pelo contratado e pela placa da tração"));
        AdicionarCampo(g, 5, 0, QStringLiteral("RNTRC do contratado"), edRNTRC, p);
        g->addWidget(btBuscarRNTRC, 5, 2);
        edContratantesAdicionais = new QPlainTextEdit(p);
        edContratantesAdicionais->setTabChangesFocus(true);
        edContratantesAdicionais->setProperty(
            platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
        edContratantesAdicionais->setFixedHeight(90);
        g->addWidget(Rotulo(QStringLiteral("Contratantes adicionais (um CPF/CNPJ por linha)"),
                            edContratantesAdicionais, p),
                     6, 0, 1, 4);
        g->addWidget(edContratantesAdicionais, 7, 0, 1, 4);
        g->setColumnStretch(3, 1);
    }

    // Rota e carga
    tbsRota = CriarPagina(QStringLiteral("Rota e carga"), pnRota);
    {
        auto* g = new QGridLayout(pnRota);
        QWidget* p = pnRota;
        edPlaca = Texto(p, 7);
        connect(edPlaca, &QLineEdit::textEdited, edPlaca, [this](const QString& t) {
            const int cursor = edPlaca->cursorPosition();
            edPlaca->setText(t.toUpper());
            edPlaca->setCursorPosition(cursor);
        });
        AdicionarCampo(g, 0, 0, QString::fromUtf8("Placa da tração"), edPlaca, p);
        edEixos = new QSpinBox(p);
        edEixos->setRange(0, 99);
        AdicionarCampo(g, 0, 1, QString::fromUtf8("Eixos da tração"), edEixos, p);
        lblProdutoPredominanteOrigem = new QLabel(p);
        lblProdutoPredominanteOrigem->setObjectName(QStringLiteral("lblProdutoPredominanteOrigem"));
        lblProdutoPredominanteOrigem->hide();
        g->addWidget(lblProdutoPredominanteOrigem, 1, 0, 1, 4);
        for (auto** m : {&edMunicipioOrigem, &edMunicipioDestino}) {
            *m = new platform::ui::TComboColunas(p);
            (*m)->DefinirColunas({QString::fromUtf8("Município"), QStringLiteral("IBGE")});
            (*m)->setEditable(true);
            (*m)->setInsertPolicy(QComboBox::NoInsert);
            (*m)->setMinimumWidth(280);
            // Typing lists the municipalities containing the text, accents and case aside.
            platform::ui::CompletarSemAcentos(**m, platform::ui::TBuscaNome::Contem);
        }
        AdicionarCampo(g, 2, 0, QString::fromUtf8("Município de origem"), edMunicipioOrigem, p);
        AdicionarCampo(g, 2, 1, QString::fromUtf8("Município de destino"), edMunicipioDestino, p);
        for (auto** c : {&edCEPOrigem, &edCEPDestino}) {
            *c = new QLineEdit(p);
            (*c)->setInputMask(QStringLiteral("99999-999;_"));
        }
        AdicionarCampo(g, 3, 0, QStringLiteral("CEP de origem"), edCEPOrigem, p);
        AdicionarCampo(g, 3, 1, QStringLiteral("CEP de destino"), edCEPDestino, p);
        edInicio = new platform::ui::TEditorDataHora(p);
        edFim = new platform::ui::TEditorDataHora(p);
        AdicionarCampo(g, 4, 0, QString::fromUtf8("Início previsto"), edInicio, p);
        AdicionarCampo(g, 4, 1, QStringLiteral("Fim previsto"), edFim, p);
        edDistancia = new TEditorValorCIOT(QStringLiteral("#,##0.##"), p);
        edPeso = new TEditorValorCIOT(QStringLiteral("#,##0.##"), p);
        AdicionarCampo(g, 5, 0, QString::fromUtf8("Distância (km)"), edDistancia, p);
        AdicionarCampo(g, 5, 1, QStringLiteral("Peso (kg)"), edPeso, p);
        edNaturezaCarga = Texto(p, 30);
        edNCM = Texto(p, 8);
        AdicionarCampo(g, 6, 0, QStringLiteral("Natureza da carga (ANTT)"), edNaturezaCarga, p);
        AdicionarCampo(g, 6, 1, QStringLiteral("NCM"), edNCM, p);
        edLatitudeOrigem = Texto(p, 11);
        edLongitudeOrigem = Texto(p, 11);
        edLatitudeDestino = Texto(p, 11);
        edLongitudeDestino = Texto(p, 11);
        AdicionarCampo(g, 7, 0, QStringLiteral("Latitude origem"), edLatitudeOrigem, p);
        AdicionarCampo(g, 7, 1, QStringLiteral("Longitude origem"), edLongitudeOrigem, p);
        AdicionarCampo(g, 8, 0, QStringLiteral("Latitude destino"), edLatitudeDestino, p);
        AdicionarCampo(g, 8, 1, QStringLiteral("Longitude destino"), edLongitudeDestino, p);
    }

    // Frete e pagamento
    tbsFrete = CriarPagina(QStringLiteral("Frete e pagamento"), pnFrete);
    {
        auto* g = new QGridLayout(pnFrete);
        QWidget* p = pnFrete;
        edFrete = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        AdicionarCampo(g, 0, 0, QStringLiteral("Valor do frete"), edFrete, p);
        edMeioPagamento = new QComboBox(p);
        edMeioPagamento->setEditable(true);
        edMeioPagamento->setInsertPolicy(QComboBox::NoInsert);
        edMeioPagamento->addItems({QStringLiteral("Pix"), QStringLiteral("Conta corrente"),
                                   QString::fromUtf8("Conta poupança"),
                                   QStringLiteral("Conta de pagamento"), QStringLiteral("Outros")});
        edMeioPagamento->lineEdit()->setMaxLength(24);
        edMeioPagamento->setCurrentIndex(-1);
        AdicionarCampo(g, 0, 1, QStringLiteral("Meio de pagamento"), edMeioPagamento, p);
        edFavorecido = Texto(p, 14);
        AdicionarCampo(g, 1, 0, QStringLiteral("CPF/CNPJ do favorecido"), edFavorecido, p);
        edValorPagamento = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        edTotalParcelas = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        edTotalParcelas->setReadOnly(true);
        edTotalParcelas->hide();
        lbValorPagamento = Rotulo(kValorPagamento, edValorPagamento, p);
        g->addWidget(lbValorPagamento, 1, 2);
        auto* valores = new QHBoxLayout;
        valores->setContentsMargins(0, 0, 0, 0);
        valores->addWidget(edValorPagamento);
        valores->addWidget(edTotalParcelas);
        g->addLayout(valores, 1, 3);
        edContrato = Texto(p, 80);
        AdicionarCampo(g, 2, 0, QString::fromUtf8("Referência do contrato"), edContrato, p, 3);
        ckPagamentoAPrazo = new QCheckBox(kPagamentoAPrazo, p);
        g->addWidget(ckPagamentoAPrazo, 3, 1);
        edValePedagio = new TEditorValorCIOT(QStringLiteral("#,##0.00##"), p);
        AdicionarCampo(g, 4, 0, QString::fromUtf8("Vale-pedágio (referência)"), edValePedagio, p);
        btCalculadoraFrete = new QPushButton(QStringLiteral("Calculadora de frete ANTT"), p);
        g->addWidget(btCalculadoraFrete, 5, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }

    // Parcelas
    tbsParcelas = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsParcelas);
        l->addWidget(
            new QLabel(QStringLiteral("Informe o vencimento e o valor de cada parcela do frete."),
                       tbsParcelas));
        grdParcelas = new TGradeFichaCIOT(
            {QStringLiteral("Vencimento"), QStringLiteral("Valor da parcela")}, tbsParcelas);
        Configurar(*grdParcelas, {{TColunaFichaCIOT::Data}, {TColunaFichaCIOT::Valor}});
        l->addWidget(grdParcelas);
        pgCIOT->addTab(tbsParcelas, QStringLiteral("Parcelas"));
    }

    // Motoristas e documentos
    tbsMotoristas = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsMotoristas);
        l->addWidget(new QLabel(QStringLiteral("Motoristas"), tbsMotoristas));
        grdMotoristas = new TGradeFichaCIOT(
            {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("CNH")}, tbsMotoristas);
        Configurar(*grdMotoristas, {{TColunaFichaCIOT::Texto, 14},
                                    {TColunaFichaCIOT::Texto, 120},
                                    {TColunaFichaCIOT::Texto, 20}});
        l->addWidget(grdMotoristas);
        l->addWidget(new QLabel(QStringLiteral("Documentos fiscais da viagem"), tbsMotoristas));
        grdDocumentos = new TGradeFichaCIOT(
            {QStringLiteral("Tipo"), QStringLiteral("Chave de acesso")}, tbsMotoristas);
        Configurar(*grdDocumentos,
                   {{TColunaFichaCIOT::Lista, 20, {kTipoDocumentoNFeCIOT, kTipoDocumentoCTeCIOT}},
                    {TColunaFichaCIOT::Texto, 44}});
        l->addWidget(grdDocumentos);
        pgCIOT->addTab(tbsMotoristas, QStringLiteral("Motoristas e documentos"));
    }

    // Implementos
    tbsImplementos = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsImplementos);
        l->addWidget(new QLabel(
            QStringLiteral("Confira os reboques da viagem e informe os eixos de cada implemento."),
            tbsImplementos));
        grdImplementos = new TGradeFichaCIOT(
            {QStringLiteral("Placa"), QStringLiteral("Eixos"), QStringLiteral("UF"),
             QStringLiteral("Renavam"), QStringLiteral("RNTRC")},
            tbsImplementos);
        Configurar(*grdImplementos, {{TColunaFichaCIOT::Texto, 10},
                                     {TColunaFichaCIOT::Inteiro},
                                     {TColunaFichaCIOT::Texto, 2},
                                     {TColunaFichaCIOT::Texto, 15},
                                     {TColunaFichaCIOT::Texto, 8}});
        l->addWidget(grdImplementos);
        pgCIOT->addTab(tbsImplementos, QStringLiteral("Implementos"));
    }
    // Each grid's navigator: append and delete.
    for (TGradeFichaCIOT* grade : {grdParcelas, grdMotoristas, grdDocumentos, grdImplementos}) {
        auto* barra = new QHBoxLayout;
        auto* incluir = new QPushButton(QStringLiteral("+"), grade->parentWidget());
        incluir->setToolTip(QStringLiteral("Incluir linha (Ins)"));
        incluir->setFocusPolicy(Qt::NoFocus);
        auto* excluir = new QPushButton(QStringLiteral("-"), grade->parentWidget());
        excluir->setToolTip(QStringLiteral("Excluir linha (Ctrl+Del)"));
        excluir->setFocusPolicy(Qt::NoFocus);
        connect(incluir, &QPushButton::clicked, grade, &TGradeFichaCIOT::IncluirLinha);
        connect(excluir, &QPushButton::clicked, grade, &TGradeFichaCIOT::ExcluirLinha);
        barra->addWidget(incluir);
        barra->addWidget(excluir);
        barra->addStretch(1);
        auto* l = qobject_cast<QVBoxLayout*>(grade->parentWidget()->layout());
        l->insertLayout(l->indexOf(grade), barra);
    }

    // Declaration and history: filled when a draft can be declared and for a stored one.
    CriarDeclaracao();
    tbsHistorico = new QWidget(pgCIOT);
    {
        auto* l = new QVBoxLayout(tbsHistorico);
        lbResumoHistorico = new QLabel(tbsHistorico);
        lbResumoHistorico->setObjectName(QStringLiteral("lbResumoHistorico"));
        l->addWidget(lbResumoHistorico);
        grdEventos = new platform::ui::TGradeDados(Eventos, tbsHistorico);
        grdEventos->DefinirColunas(
            {{QStringLiteral("ACAO"), QStringLiteral("Evento"), 110},
             {QStringLiteral("ESTADO"), QString::fromUtf8("Situação"), 110},
             {QStringLiteral("CRIADO_EM"), QStringLiteral("Data da tentativa"), 150},
             {QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 150},
             {QStringLiteral("CODIGO_RETORNO"), QStringLiteral("Retorno"), 90},
             {QStringLiteral("ID_TENTATIVA_ORIGEM"), QStringLiteral("Tentativa"), 90}});
        l->addWidget(grdEventos, 2);
        edMensagemRetorno = new QPlainTextEdit(tbsHistorico);
        edMensagemRetorno->setReadOnly(true);
        edMensagemRetorno->setFixedHeight(70);
        l->addWidget(edMensagemRetorno);
        btImprimirAviso = new QPushButton(QStringLiteral("Imprimir aviso"), tbsHistorico);
        btImprimirAviso->setEnabled(false);
        auto* barra = new QHBoxLayout;
        barra->addWidget(btImprimirAviso);
        barra->addStretch(1);
        l->addLayout(barra);
        l->addWidget(new QLabel(QStringLiteral("MDF-e vinculados"), tbsHistorico));
        grdManifestos = new platform::ui::TGradeDados(Manifestos, tbsHistorico);
        grdManifestos->DefinirColunas(
            {{QStringLiteral("ID_MDFE"), QStringLiteral("MDF-e"), 90},
             {QStringLiteral("ID_SERIE"), QString::fromUtf8("Série"), 70},
             {QStringLiteral("ID_SITUACAO"), QString::fromUtf8("Situação"), 90}});
        l->addWidget(grdManifestos, 1);
        connect(grdEventos, &platform::ui::TGradeDados::registroFocado, this,
                [this] { AlterarEventoHistorico(); });
        connect(btImprimirAviso, &QPushButton::clicked, this,
                [this] { ImprimirAvisoTransportador(); });
    }
    pgCIOT->addTab(tbsHistorico, QString::fromUtf8("Histórico"));
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsParcelas), false);
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsDeclaracao), false);
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsHistorico), false);

    connect(ckPagamentoAPrazo, &QCheckBox::toggled, this, [this] { PagamentoAPrazoMudou(); });
    grdParcelas->AoAlterar = [this] { AtualizarTotalParcelas(); };
    connect(edConfiguracao, &QComboBox::currentIndexChanged, this, [this] { ConfiguracaoMudou(); });
    connect(btAtualizarCanais, &QPushButton::clicked, this, [this] { AtualizarCanaisClick(); });
    connect(btBuscarRNTRC, &QPushButton::clicked, this, [this] { BuscarRNTRCClick(); });
    connect(pgCIOT, &QTabWidget::currentChanged, this, [this] { PreencherContatoPamcard(); });
    connect(btDeclararANTT, &QPushButton::clicked, this,
            [this] { DeclararNaFicha(btDeclararANTT); });
    connect(btDeclararPamcard, &QPushButton::clicked, this,
            [this] { DeclararNaFicha(btDeclararPamcard); });
    connect(btCalculadoraFrete, &QPushButton::clicked, this, [this] { CalculadoraFreteClick(); });
}

void TfrmCIOTCadastro::CriarDeclaracao() {
    tbsDeclaracao = new QWidget(pgCIOT);
    auto* l = new QVBoxLayout(tbsDeclaracao);
    CamposANTT = new QWidget(tbsDeclaracao);
    CamposANTT->setObjectName(QStringLiteral("CamposDeclaracao"));
    {
        auto* g = new QGridLayout(CamposANTT);
        QWidget* p = CamposANTT;
        edReferencia = Texto(p, 12);
        lbReferencia = Rotulo(QString::fromUtf8("Identificador oficial da ANTT (12 dígitos)"),
                              edReferencia, p);
        g->addWidget(lbReferencia, 0, 0);
        g->addWidget(edReferencia, 0, 1);
        edDestinatario = Texto(p, 18);
        AdicionarCampo(g, 0, 1, QString::fromUtf8("CPF/CNPJ do destinatário"), edDestinatario, p);
        edTipoCarga = new QComboBox(p);
        AdicionarCampo(g, 1, 0, QStringLiteral("Tipo de carga"), edTipoCarga, p, 3);
        edCodigoPagamento = Texto(p, 50);
        lblCodigoPagamento =
            Rotulo(QString::fromUtf8("Código de pagamento (opcional)"), edCodigoPagamento, p);
        g->addWidget(lblCodigoPagamento, 2, 0);
        g->addWidget(edCodigoPagamento, 2, 1);
        edChavePix = new framework::TCampoSenha(p);
        edChavePix->setMaxLength(77);
        AdicionarCampo(g, 3, 0, QStringLiteral("Chave Pix do favorecido"), edChavePix, p);
        edIdentificadorPix = Texto(p, 32);
        AdicionarCampo(g, 3, 1, QStringLiteral("Identificador Pix (opcional)"), edIdentificadorPix,
                       p);
        edBanco = Texto(p, 3);
        edAgencia = Texto(p, 10);
        edConta = new framework::TCampoSenha(p);
        edConta->setMaxLength(20);
        AdicionarCampo(g, 4, 0, QString::fromUtf8("Instituição financeira"), edBanco, p);
        AdicionarCampo(g, 4, 1, QString::fromUtf8("Agência"), edAgencia, p);
        AdicionarCampo(g, 5, 0, QStringLiteral("Conta"), edConta, p);
        edEmbalagem = new QComboBox(p);
        AdicionarCampo(g, 6, 0, QStringLiteral("Embalagem"), edEmbalagem, p);
        edDataLiberacao = new platform::ui::TEditorDataHora(p);
        AdicionarCampo(g, 6, 1, QStringLiteral("Liberar pagamento em"), edDataLiberacao, p);
        ckAltoDesempenho = new QCheckBox(QString::fromUtf8("Operação de alto desempenho"), p);
        ckRetornoVazio = new QCheckBox(QString::fromUtf8("Há previsão de retorno vazio"), p);
        ckConferiPagamento = new QCheckBox(QStringLiteral("Conferi os dados do pagamento"), p);
        g->addWidget(ckAltoDesempenho, 7, 1);
        g->addWidget(ckRetornoVazio, 7, 3);
        g->addWidget(ckConferiPagamento, 8, 1);
        btDeclararANTT = new QPushButton(QString::fromUtf8("Declarar em homologação"), p);
        g->addWidget(btDeclararANTT, 9, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    CamposPamcard = new QWidget(tbsDeclaracao);
    CamposPamcard->setObjectName(QStringLiteral("CamposPamcard"));
    {
        auto* g = new QGridLayout(CamposPamcard);
        QWidget* p = CamposPamcard;
        int linha = 0, coluna = 0;
        auto campo = [&](const QString& rotulo, QWidget* w) {
            AdicionarCampo(g, linha, coluna, rotulo, w, p);
            coluna = 1 - coluna;
            if (coluna == 0)
                ++linha;
        };
        campo(QString::fromUtf8("Referência da operação"), edPamReferencia = Texto(p, 10));
        campo(QStringLiteral("CNPJ da unidade"), edPamUnidade = Texto(p, 18));
        campo(QString::fromUtf8("Categoria do veículo"), edPamCategoria = Texto(p, 3));
        campo(QStringLiteral("Tipo de carga"), edPamTipoCarga = new QComboBox(p));
        campo(QString::fromUtf8("Cód. item do frete"), edPamItemFrete = Texto(p, 3));
        campo(QStringLiteral("Nome do favorecido"), edPamNome = Texto(p, 40));
        campo(QStringLiteral("Logradouro"), edPamLogradouro = Texto(p, 40));
        campo(QString::fromUtf8("Número"), edPamNumero = Texto(p, 5));
        campo(QStringLiteral("Bairro"), edPamBairro = Texto(p, 30));
        campo(QStringLiteral("CEP do favorecido"), edPamCEP = Texto(p, 9));
        campo(QStringLiteral("DDD"), edPamDDD = Texto(p, 2));
        campo(QStringLiteral("Telefone fixo"), edPamTelefone = Texto(p, 8));
        campo(QStringLiteral("Banco"), edPamBanco = Texto(p, 3));
        campo(QString::fromUtf8("Agência"), edPamAgencia = Texto(p, 10));
        edPamConta = new framework::TCampoSenha(p);
        edPamConta->setMaxLength(20);
        campo(QStringLiteral("Conta corrente"), edPamConta);
        campo(QString::fromUtf8("Cód. do pagamento"), edPamCodigoPagamento = Texto(p, 1));
        if (coluna)
            ++linha;
        ckPamAltoDesempenho = new QCheckBox(QStringLiteral("Alto desempenho"), p);
        ckPamRetornoVazio = new QCheckBox(QStringLiteral("Retorno vazio"), p);
        ckPamConferiPagamento = new QCheckBox(QStringLiteral("Conferi os dados do pagamento"), p);
        g->addWidget(ckPamAltoDesempenho, linha, 1);
        g->addWidget(ckPamRetornoVazio, linha, 3);
        g->addWidget(ckPamConferiPagamento, ++linha, 1);
        btDeclararPamcard = new QPushButton(QString::fromUtf8("Declarar em homologação"), p);
        g->addWidget(btDeclararPamcard, ++linha, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    CamposPamcard->hide();
    l->addWidget(CamposANTT);
    l->addWidget(CamposPamcard);
    l->addStretch(1);
    pgCIOT->addTab(tbsDeclaracao, QString::fromUtf8("Declaração ANTT"));
}

void TfrmCIOTCadastro::PrepararCamposDeclaracao(const QStringList& tiposCarga) {
    for (QComboBox* c : {edTipoCarga, edPamTipoCarga}) {
        c->clear();
        c->addItems(tiposCarga);
        c->setCurrentIndex(-1);
    }
    edEmbalagem->clear();
    edEmbalagem->addItems(FDependencias.EmbalagensEFrete);
    edEmbalagem->setCurrentIndex(-1);
    if (!FDeclaracaoPreparada) {
        FDeclaracaoPreparada = true;
        connect(edModalidade, &QComboBox::currentIndexChanged, this,
                [this] { AtualizarAcessoDeclaracao(); });
        connect(edMeioPagamento, &QComboBox::currentTextChanged, this,
                [this] { AtualizarCamposPagamento(); });
    }
    AoMudarConfiguracao = [this] { AtualizarAcessoDeclaracao(); };
    FCanalDeclaracao = QStringLiteral("?");  // forces the first adaptation
    AtualizarAcessoDeclaracao();
    if (FCanalDeclaracao == kCanalANTT || FCanalDeclaracao == kCanalEFrete)
        edCodigoPagamento->setText(FOriginal.ReferenciaPagamento);
    if (FCanalDeclaracao == kCanalEFrete)
        edReferencia->setText(FOriginal.DocumentoViagemEFrete);
}

void TfrmCIOTCadastro::AtualizarAcessoDeclaracao() {
    const int linha = edConfiguracao->currentIndex();
    const QString canal = linha >= 0 ? edConfiguracao->Texto(linha, 1) : QString();
    QString ambiente, credencial;
    if (linha >= 0 &&
        Configuracoes.Locate({QStringLiteral("ID_CONFIG")}, {edConfiguracao->currentData()})) {
        ambiente = Configuracoes.Value(QStringLiteral("AMBIENTE")).toString();
        credencial = Configuracoes.Value(QStringLiteral("REF_CREDENCIAL")).toString();
    }
    if (canal != FCanalDeclaracao) {
        FCanalDeclaracao = canal;
        edReferencia->clear();
        edCodigoPagamento->clear();
        edEmbalagem->setCurrentIndex(-1);
        edDataLiberacao->Limpar();
        AtualizarCamposPagamento();
    }
    const QString modalidade = CodigoModalidadeFichaCIOT(edModalidade->currentIndex());
    const bool pendente = FOriginal.Id > 0 && FDependencias.Operacoes &&
                          FDependencias.Operacoes->TemTentativaPendente(FOriginal.Id);
    const TAcessoDeclaracaoCIOT a =
        AcessoDeclaracaoCIOT(linha >= 0, canal, ambiente, credencial, modalidade, pendente,
                             FOriginal.Id > 0 ? FOriginal.Situacao : kSituacaoRascunhoCIOT);
    CamposPamcard->setVisible(a.Pamcard);
    CamposANTT->setVisible(!a.Pamcard);
    pgCIOT->setTabText(pgCIOT->indexOf(tbsDeclaracao), a.TituloPagina);
    lbReferencia->setText(a.RotuloReferencia);
    edReferencia->setMaxLength(a.TamanhoReferencia);
    lblCodigoPagamento->setText(a.RotuloCodigoPagamento);
    ExibirComRotulo(edEmbalagem, a.Embalagem);
    ExibirComRotulo(edDataLiberacao, a.DataLiberacao);
    ckAltoDesempenho->setVisible(a.OpcoesLotacao);
    ckRetornoVazio->setVisible(a.OpcoesLotacao);
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsDeclaracao), a.Visivel);
}

void TfrmCIOTCadastro::AtualizarCamposPagamento() {
    const TCamposPagamentoCIOT c =
        CamposPagamentoCIOT(FCanalDeclaracao, edMeioPagamento->currentText());
    for (QWidget* w :
         {static_cast<QWidget*>(edChavePix), static_cast<QWidget*>(edIdentificadorPix)})
        ExibirComRotulo(w, c.Pix);
    for (QWidget* w : {static_cast<QWidget*>(edBanco), static_cast<QWidget*>(edAgencia),
                       static_cast<QWidget*>(edConta)})
        ExibirComRotulo(w, c.Banco);
    ckConferiPagamento->setChecked(false);
}

namespace {

QString CodigoTipoCarga(const QComboBox* lista) {
    const QString t = lista->currentIndex() >= 0 ? lista->currentText() : QString();
    const int p = t.indexOf(QStringLiteral(" - "));
    return p < 0 ? QString() : t.left(p);
}

int Inteiro(const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

TDadosDeclaracaoCIOT TfrmCIOTCadastro::LerDeclaracao() {
    TDadosDeclaracaoCIOT d;
    d.CanalExibido = FCanalDeclaracao;
    const int codigo = CodigoMeioPagamentoCIOT(edMeioPagamento->currentText());
    TComplementosDeclaracaoCIOT& a = d.ANTT;
    a.Identificador = edReferencia->text().trimmed();
    a.Destinatario = NormalizarDocumentoCIOT(edDestinatario->text());
    a.CodigoPagamento = edCodigoPagamento->text().trimmed();
    if (codigo == 1) {
        a.ChavePix = edChavePix->text().trimmed();
        a.IdentificadorPix = edIdentificadorPix->text().trimmed();
    } else if (codigo >= 2 && codigo <= 4) {
        a.Banco = edBanco->text().trimmed();
        a.Agencia = edAgencia->text().trimmed();
        a.Conta = edConta->text().trimmed();
    }
    a.TipoCarga = CodigoTipoCarga(edTipoCarga);
    a.AltoDesempenho = !ckAltoDesempenho->isHidden() && ckAltoDesempenho->isChecked();
    a.RetornoVazio = !ckRetornoVazio->isHidden() && ckRetornoVazio->isChecked();
    a.ConfirmouPagamento = ckConferiPagamento->isChecked();
    TComplementosEFreteCIOT& e = d.EFrete;
    e.DocumentoViagem = edReferencia->text().trimmed();
    e.Destinatario = a.Destinatario;
    e.Embalagem = edEmbalagem->currentIndex() >= 0 ? edEmbalagem->currentText() : QString();
    e.TipoCarga = a.TipoCarga;
    e.ReferenciaPagamento = a.CodigoPagamento;
    e.DataLiberacao =
        edDataLiberacao->Vazio() ? 0 : DateTimeToTDateTime(edDataLiberacao->DataHora());
    e.Banco = edBanco->text().trimmed();
    e.Agencia = edAgencia->text().trimmed();
    e.Conta = edConta->text().trimmed();
    e.AltoDesempenho = a.AltoDesempenho;
    e.RetornoVazio = a.RetornoVazio;
    TComplementosPamcardCIOT& p = d.Pamcard;
    p.Referencia = edPamReferencia->text().trimmed();
    p.Unidade = NormalizarDocumentoCIOT(edPamUnidade->text());
    p.CategoriaVeiculo = edPamCategoria->text().trimmed();
    p.TipoCarga = CodigoTipoCarga(edPamTipoCarga);
    p.TipoItemFrete = Inteiro(edPamItemFrete);
    p.DDD = Inteiro(edPamDDD);
    p.Telefone = Inteiro(edPamTelefone);
    p.MeioPagamento = Inteiro(edPamCodigoPagamento);
    p.NomeFavorecido = edPamNome->text().trimmed();
    p.Logradouro = edPamLogradouro->text().trimmed();
    p.NumeroEndereco = edPamNumero->text().trimmed();
    p.Bairro = edPamBairro->text().trimmed();
    p.CEP = NormalizarDocumentoCIOT(edPamCEP->text());
    p.Banco = edPamBanco->text().trimmed();
    p.Agencia = edPamAgencia->text().trimmed();
    p.Conta = edPamConta->text().trimmed();
    p.AltoDesempenho = ckPamAltoDesempenho->isChecked();
    p.RetornoVazio = ckPamRetornoVazio->isChecked();
    d.PagamentoEFreteConferido = ckConferiPagamento->isChecked();
    d.PagamentoPamcardConferido = ckPamConferiPagamento->isChecked();
    return d;
}

void TfrmCIOTCadastro::PreencherContatoPamcard() {
    if (pgCIOT->currentWidget() != tbsDeclaracao || FCanalDeclaracao != kCanalPamcard ||
        !CamposPamcard->isEnabled() || !FDependencias.DadosTransporte)
        return;
    const QString documento = NormalizarDocumentoCIOT(edFavorecido->text());
    if (documento == FFavorecidoPamcard)
        return;
    if (!FFavorecidoPamcard.isEmpty()) {
        for (QLineEdit* e :
             {edPamNome, edPamLogradouro, edPamNumero, edPamBairro, edPamCEP, edPamDDD,
              edPamTelefone, edPamBanco, edPamAgencia, static_cast<QLineEdit*>(edPamConta)})
            e->clear();
        ckPamConferiPagamento->setChecked(false);
    }
    FFavorecidoPamcard = documento;
    if (documento.isEmpty())
        return;
    TContatoFavorecidoCIOT c;
    try {
        c = FDependencias.DadosTransporte->BuscarContatoFavorecido(documento);
    } catch (const std::exception&) {
        FFavorecidoPamcard.clear();
        ExibirMensagem(QString::fromUtf8(
            "Não foi possível consultar o cadastro. Confira os dados do favorecido na ficha."));
        return;
    }
    for (auto [editor, valor] : {std::pair{edPamNome, c.Nome},
                                 {edPamLogradouro, c.Logradouro},
                                 {edPamNumero, c.Numero},
                                 {edPamBairro, c.Bairro},
                                 {edPamCEP, c.CEP},
                                 {edPamDDD, c.DDD},
                                 {edPamTelefone, c.Telefone}}) {
        if (editor->text().isEmpty())
            editor->setText(valor);
    }
}

void TfrmCIOTCadastro::DeclararNaFicha(QPushButton* botao) {
    if (!FPodeEditar || !pgCIOT->isTabVisible(pgCIOT->indexOf(tbsDeclaracao)) || !botao ||
        !botao->isEnabled())
        return;
    auto bloquear = [this] {
        btConfirma->setEnabled(false);
        btDeclararANTT->setEnabled(false);
        btDeclararPamcard->setEnabled(false);
    };
    TRascunhoCIOTGravado gravado;
    try {
        const TRascunhoCIOT dados = LerRascunho();
        const TDadosDeclaracaoCIOT declaracao = LerDeclaracao();
        TPermissaoDeclaracaoCIOT permissao;
        permissao.Usuario = FUsuario;
        permissao.PodeGravar = dados.Id > 0 ? FPodeEditar : FPodeIncluir;
        permissao.PodeEnviar = FPodeEditar;
        if (!FDependencias.Gravacao)
            throw framework::EArgumentException(
                QStringLiteral("Sem permissão para gravar a operação de transporte."));
        const TRetornoCIOT retorno = GravarEDeclararCIOT(
            *FDependencias.Gravacao, FDependencias.Envios(), dados, permissao, declaracao,
            [](const QString& nome) {
                return framework::TMensagemControl::ShowConfirmacao(
                           QString::fromUtf8("Confirma o envio desta operação para ") + nome +
                               QString::fromUtf8(" em homologação?"),
                           framework::MB_DEFBUTTON2) == framework::mrYes;
            },
            gravado);
        if (gravado.Id != 0) {
            FOriginal.Id = gravado.Id;
            FOriginal.Revisao = gravado.Revisao;
        }
        switch (retorno.Estado) {
            case TEstadoRetornoCIOT::rcConfirmado:
                FOperacaoConfirmada = FOriginal.Id;
                if (!retorno.AvisoTransportador.isEmpty())
                    framework::TMensagemControl::ShowAviso(QStringLiteral("Aviso ao transportador"),
                                                           retorno.AvisoTransportador);
                DefinirSomenteLeitura();
                if (AoConfirmarDeclaracao) {
                    AoConfirmarDeclaracao();
                    return;
                }
                pgCIOT->setTabVisible(pgCIOT->indexOf(tbsDeclaracao), false);
                for (QLineEdit* e :
                     {static_cast<QLineEdit*>(edChavePix), edBanco, edAgencia,
                      static_cast<QLineEdit*>(edConta), static_cast<QLineEdit*>(edPamConta),
                      edIdentificadorPix, edCodigoPagamento})
                    e->clear();
                ExibirMensagem(retorno.Mensagem);
                CarregarHistorico();
                pgCIOT->setCurrentWidget(tbsHistorico);
                break;
            case TEstadoRetornoCIOT::rcIncerto:
                bloquear();
                [[fallthrough]];
            case TEstadoRetornoCIOT::rcRejeitado:
                ExibirMensagem(retorno.Mensagem);
                framework::TMensagemControl::ShowAviso(QStringLiteral("CIOT"), retorno.Mensagem);
                break;
        }
    } catch (const EEnvioCIOTNaoConfirmado& e) {
        if (gravado.Id != 0) {
            FOriginal.Id = gravado.Id;
            FOriginal.Revisao = gravado.Revisao;
        }
        ExibirMensagem(e.Mensagem());
    } catch (const framework::EArgumentException& e) {
        if (gravado.Id != 0) {
            FOriginal.Id = gravado.Id;
            FOriginal.Revisao = gravado.Revisao;
        }
        AvisarValidacao(e.Mensagem());
        if (gravado.Id == 0)
            FocarCampoInicialPendente(LerRascunhoCIOT(FOriginal, LerValores()));
    } catch (const EGravacaoCIOTIndeterminada& e) {
        bloquear();
        AvisarValidacao(e.Mensagem());
    } catch (const EConferenciaCIOTPendente& e) {
        bloquear();
        AvisarValidacao(e.Mensagem());
    } catch (const std::exception& e) {
        if (gravado.Id != 0) {
            FOriginal.Id = gravado.Id;
            FOriginal.Revisao = gravado.Revisao;
        }
        AvisarValidacao(Mensagem(e));
    }
}

void TfrmCIOTCadastro::showEvent(QShowEvent* evento) {
    TfrmBasicaCadastroAba::showEvent(evento);
    if (!FFocado) {
        FFocado = true;
        if (pgCIOT->currentWidget() == tbsIdentificacao && edConfiguracao->isEnabled())
            edConfiguracao->setFocus();
    }
}

// --- opening ---------------------------------------------------------------------------------

void TfrmCIOTCadastro::AbrirOperacao(const TRascunhoCIOT& dados,
                                     const TDependenciasCIOT& dependencias, int usuario,
                                     bool podeIncluir, bool podeEditar) {
    FDependencias = dependencias;
    FUsuario = usuario;
    FPodeIncluir = podeIncluir;
    FPodeEditar = podeEditar;
    CarregarConfiguracoes();
    CarregarMunicipios();
    Abrir(dados);
    if (dados.Id > 0)
        CarregarHistorico();
    if (dados.Id > 0 && FDependencias.Operacoes &&
        FDependencias.Operacoes->TemTentativaPendente(dados.Id)) {
        DefinirSomenteLeitura();
        pgCIOT->setTabVisible(pgCIOT->indexOf(tbsHistorico), true);
        pgCIOT->setCurrentWidget(tbsHistorico);
        ExibirMensagem(
            QString::fromUtf8("Retorno pendente. Volte à lista e use Consultar retorno."));
        return;
    }
    if (!FPodeEditar)
        return;
    if (dados.Id == 0 || dados.Situacao == kSituacaoRascunhoCIOT)
        PrepararCamposDeclaracao(FDependencias.TiposCarga);
}

std::int64_t TfrmCIOTCadastro::AbrirDoMDFe(QWidget* AOwner, int Numero, int Serie,
                                           const TDependenciasCIOT& Dependencias) {
    using framework::TAcaoCadastroSimples;
    framework::TPermissoesCadastroSimples permissoes;
    bool exportar = false;
    const bool temMenu =
        framework::PermissoesMenuUsuario(QStringLiteral("btnMDFe"), permissoes, exportar);
    const bool podeIncluir = temMenu && permissoes.Contem(TAcaoCadastroSimples::csIncluir);
    const bool podeEditar = temMenu && permissoes.Contem(TAcaoCadastroSimples::csEditar);
    if (!podeIncluir && !podeEditar)
        throw platform::db::DbError(
            QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    if (!Dependencias.Operacoes)
        throw platform::db::DbError(
            QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    const int usuario = framework::UsuarioSessao().Codigo();
    const TRascunhoCIOT rascunho = Dependencias.Operacoes->PrepararDoMDFe(Numero, Serie);

    if (rascunho.Id > 0 && Dependencias.Operacoes->TemTentativaPendente(rascunho.Id)) {
        if (!podeEditar)
            throw platform::db::DbError(QString::fromUtf8(
                "Sem permissão para consultar o retorno da operação de transporte."));
        if (framework::TMensagemControl::ShowConfirmacao(
                QString::fromUtf8(
                    "Há uma tentativa pendente para este MDF-e. Consultar o retorno agora?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return 0;
        const TRetornoCIOT retorno =
            ConsultarRetornoCIOT(Dependencias.Envios(), rascunho.Id, usuario, podeEditar);
        if (retorno.Estado == TEstadoRetornoCIOT::rcConfirmado &&
            Dependencias.Operacoes->Buscar(rascunho.Id).Situacao == kSituacaoConfirmadoCIOT) {
            if (!retorno.AvisoTransportador.isEmpty())
                framework::TMensagemControl::ShowAviso(QStringLiteral("Aviso ao transportador"),
                                                       retorno.AvisoTransportador);
            return rascunho.Id;
        }
        framework::TMensagemControl::ShowInformacao(QStringLiteral("CIOT"), retorno.Mensagem);
        return 0;
    }

    if (rascunho.Situacao == kSituacaoConfirmadoCIOT) {
        if (!podeEditar)
            throw platform::db::DbError(
                QString::fromUtf8("Sem permissão para vincular a operação de transporte."));
        return rascunho.Id;
    }

    if (!(rascunho.Id > 0 ? podeEditar : podeIncluir))
        throw platform::db::DbError(
            QString::fromUtf8("Seu perfil não permite gravar esta operação de transporte."));
    auto tela = std::make_unique<TfrmCIOTCadastro>(AOwner);
    TfrmCIOTCadastro* t = tela.get();
    t->AbrirOperacao(rascunho, Dependencias, usuario, podeIncluir, podeEditar);
    t->ConfigurarAcoes(
        [t] {
            if (t->PersistirRascunho())
                t->FecharCom(QDialog::Accepted);
        },
        [t] { t->FecharCom(QDialog::Rejected); });
    t->AoConfirmarDeclaracao = [t] { t->FecharCom(QDialog::Accepted); };
    t->exec();
    return t->FOperacaoConfirmada;
}

void TfrmCIOTCadastro::CarregarConfiguracoes() {
    Configuracoes.Clear();
    if (FDependencias.Caches)
        FDependencias.Caches->ListarConfiguracoes(Configuracoes);
    QSignalBlocker bloqueio(edConfiguracao);
    edConfiguracao->Limpar();
    if (!Configuracoes.Active())
        return;
    for (bool ok = Configuracoes.First(); ok && !Configuracoes.Eof(); ok = Configuracoes.Next()) {
        edConfiguracao->AdicionarLinha(
            {Configuracoes.Value(QStringLiteral("DESCRICAO")).toString(),
             Configuracoes.Value(QStringLiteral("CANAL")).toString(),
             Configuracoes.Value(QStringLiteral("AMBIENTE")).toString()},
            QVariant(Configuracoes.Value(QStringLiteral("ID_CONFIG")).toLongLong()));
    }
    edConfiguracao->setCurrentIndex(-1);
}

void TfrmCIOTCadastro::CarregarMunicipios() {
    Municipios.Clear();
    if (FDependencias.Caches)
        FDependencias.Caches->ListarMunicipios(Municipios);
    if (!Municipios.Active()) {
        Municipios.AddField(
            platform::db::MakeField(QStringLiteral("IBGE"), platform::db::FieldType::Integer));
        Municipios.AddField(platform::db::MakeField(QStringLiteral("MUNICIPIO"),
                                                    platform::db::FieldType::VarChar, 120));
        Municipios.Open();
    }
    PreencherMunicipios(*edMunicipioOrigem);
    PreencherMunicipios(*edMunicipioDestino);
}

void TfrmCIOTCadastro::PreencherMunicipios(platform::ui::TComboColunas& lista) {
    QSignalBlocker bloqueio(&lista);
    lista.Limpar();
    const int ibge = Municipios.FieldIndex(QStringLiteral("IBGE"));
    const int nome = Municipios.FieldIndex(QStringLiteral("MUNICIPIO"));
    for (int i = 0; i < Municipios.RecordCount(); ++i) {
        const QVariant codigo = Municipios.ValueAt(i, ibge);
        lista.AdicionarLinha({Municipios.ValueAt(i, nome).toString(), codigo.toString()},
                             codigo.toInt());
    }
    lista.setCurrentIndex(-1);
}

void TfrmCIOTCadastro::SelecionarMunicipio(platform::ui::TComboColunas& lista, int ibge) {
    if (ibge <= 0) {
        lista.setCurrentIndex(-1);
        lista.setEditText(QString());
        return;
    }
    int linha = lista.findData(ibge);
    if (linha < 0) {
        // A code outside the list stays visible as "IBGE n".
        const QString texto = QStringLiteral("IBGE %1").arg(ibge);
        if (!Municipios.Locate({QStringLiteral("IBGE")}, {ibge}))
            Municipios.Append({ibge, texto});
        for (auto* l : {edMunicipioOrigem, edMunicipioDestino}) {
            if (l->findData(ibge) < 0)
                l->AdicionarLinha({texto, QString::number(ibge)}, ibge);
        }
        linha = lista.findData(ibge);
    }
    lista.setCurrentIndex(linha);
}

int TfrmCIOTCadastro::MunicipioEscolhido(const platform::ui::TComboColunas& lista) const {
    const QString texto = lista.currentText().trimmed();
    if (texto.isEmpty())
        return 0;
    if (lista.currentIndex() >= 0 && lista.itemText(lista.currentIndex()) == lista.currentText())
        return lista.currentData().toInt();
    const int linha = lista.findText(texto, Qt::MatchFixedString);
    return linha >= 0 ? lista.itemData(linha).toInt() : 0;
}

void TfrmCIOTCadastro::EscolherConfiguracao(std::int64_t chave) {
    QList<std::int64_t> ativas;
    for (int i = 0; i < edConfiguracao->count(); ++i)
        ativas.append(edConfiguracao->itemData(i).toLongLong());
    const TEscolhaConfiguracaoCIOT e = EscolherConfiguracaoCIOT(chave, ativas);
    edConfiguracao->setCurrentIndex(
        e.Configuracao > 0 ? edConfiguracao->findData(QVariant(qlonglong(e.Configuracao))) : -1);
    if (!e.Mensagem.isEmpty())
        ExibirMensagem(e.Mensagem);
}

std::int64_t TfrmCIOTCadastro::ConfiguracaoEscolhida() const {
    return edConfiguracao->currentIndex() >= 0 ? edConfiguracao->currentData().toLongLong() : 0;
}

void TfrmCIOTCadastro::ConfiguracaoMudou() {
    // With the declaration page prepared, its handler follows the channel (and clears what
    // belonged to the previous one).
    if (AoMudarConfiguracao) {
        AoMudarConfiguracao();
        return;
    }
    const int linha = edConfiguracao->currentIndex();
    FCanalDeclaracao = linha >= 0 ? edConfiguracao->Texto(linha, 1) : QString();
}

void TfrmCIOTCadastro::Abrir(const TRascunhoCIOT& dados) {
    FOriginal = dados;
    DefinirTitulo(QString::fromUtf8("Operação de transporte (CIOT)"), false);
    OrigemDosDados->setText(OrigemDosDadosCIOT(dados));
    lblProdutoPredominanteOrigem->setVisible(!dados.ProdutoPredominanteOrigem.isEmpty());
    lblProdutoPredominanteOrigem->setText(QStringLiteral("Produto predominante no MDF-e: ") +
                                          dados.ProdutoPredominanteOrigem);
    MostrarValores(ValoresDoRascunhoCIOT(dados));
    EscolherConfiguracao(dados.Configuracao);
    if (dados.Id > 0 && dados.Situacao != kSituacaoRascunhoCIOT) {
        DefinirSomenteLeitura();
        ExibirMensagem(QString::fromUtf8("Situação da operação: ") + dados.Situacao);
    }
}

void TfrmCIOTCadastro::MostrarValores(const TValoresFichaCIOT& v) {
    edModalidade->setCurrentIndex(v.Modalidade);
    edContratante->setText(v.DocumentoContratante);
    edContratado->setText(v.DocumentoContratado);
    edContratantesAdicionais->setPlainText(v.ContratantesAdicionais);
    edRNTRC->setText(v.RNTRC);
    edPlaca->setText(v.Placa);
    edEixos->setValue(int(v.Eixos));
    SelecionarMunicipio(*edMunicipioOrigem, v.MunicipioOrigem);
    SelecionarMunicipio(*edMunicipioDestino, v.MunicipioDestino);
    edCEPOrigem->setText(v.CEPOrigem);
    edCEPDestino->setText(v.CEPDestino);
    for (auto [editor, valor] : {std::pair{edInicio, v.Inicio}, std::pair{edFim, v.Fim}}) {
        if (valor > 0)
            editor->DefinirDataHora(TDateTimeToDateTime(valor));
        else
            editor->Limpar();
    }
    edDistancia->setValue(v.Distancia);
    edPeso->setValue(v.Peso);
    edNaturezaCarga->setText(v.NaturezaCarga);
    edNCM->setText(v.NCM);
    edLatitudeOrigem->setText(v.LatitudeOrigem);
    edLongitudeOrigem->setText(v.LongitudeOrigem);
    edLatitudeDestino->setText(v.LatitudeDestino);
    edLongitudeDestino->setText(v.LongitudeDestino);
    edFrete->setValue(v.Frete);
    edMeioPagamento->setEditText(v.MeioPagamento);
    edFavorecido->setText(v.DocumentoFavorecido);
    edValorPagamento->setValue(v.ValorPagamento);
    edContrato->setText(v.Contrato);
    edValePedagio->setValue(v.ValePedagio);

    grdParcelas->AoAlterar = nullptr;
    grdParcelas->setRowCount(int(v.Parcelas.size()));
    for (int i = 0; i < v.Parcelas.size(); ++i) {
        grdParcelas->DefinirDado(i, 0, TDateTimeToDate(v.Parcelas[i].Vencimento));
        grdParcelas->DefinirDado(i, 1, v.Parcelas[i].Valor);
    }
    grdParcelas->AoAlterar = [this] { AtualizarTotalParcelas(); };
    grdMotoristas->setRowCount(int(v.Motoristas.size()));
    for (int i = 0; i < v.Motoristas.size(); ++i) {
        grdMotoristas->DefinirDado(i, 0, v.Motoristas[i].CPF);
        grdMotoristas->DefinirDado(i, 1, v.Motoristas[i].Nome);
        grdMotoristas->DefinirDado(i, 2, v.Motoristas[i].CNH);
    }
    grdDocumentos->setRowCount(int(v.Documentos.size()));
    for (int i = 0; i < v.Documentos.size(); ++i) {
        grdDocumentos->DefinirDado(i, 0, v.Documentos[i].Tipo);
        grdDocumentos->DefinirDado(i, 1, v.Documentos[i].Chave);
    }
    grdImplementos->setRowCount(int(v.Implementos.size()));
    for (int i = 0; i < v.Implementos.size(); ++i) {
        const TImplementoCIOT& m = v.Implementos[i];
        grdImplementos->DefinirDado(i, 0, m.Placa);
        grdImplementos->DefinirDado(i, 1, m.Eixos);
        grdImplementos->DefinirDado(i, 2, m.UF);
        grdImplementos->DefinirDado(i, 3, m.Renavam);
        grdImplementos->DefinirDado(i, 4, m.RNTRC);
    }
    {
        QSignalBlocker bloqueio(ckPagamentoAPrazo);
        ckPagamentoAPrazo->setChecked(v.PagamentoAPrazo);
    }
    PagamentoAPrazoMudou();
}

// --- reading back ----------------------------------------------------------------------------

QList<TParcelaFichaCIOT> TfrmCIOTCadastro::ParcelasDaGrade() {
    QList<TParcelaFichaCIOT> parcelas;
    for (int i = 0; i < grdParcelas->rowCount(); ++i) {
        const QDate data = grdParcelas->Dado(i, 0).toDate();
        parcelas.append(
            {data.isValid() ? DateToTDateTime(data) : 0, grdParcelas->Dado(i, 1).toDouble()});
    }
    return parcelas;
}

TValoresFichaCIOT TfrmCIOTCadastro::LerValores() {
    for (TGradeFichaCIOT* g : {grdParcelas, grdMotoristas, grdDocumentos, grdImplementos})
        g->PostarEdicao();
    ConcluirCampoEmDigitacao();
    TValoresFichaCIOT v;
    v.Configuracao = ConfiguracaoEscolhida();
    v.Modalidade = edModalidade->currentIndex();
    v.DocumentoContratante = edContratante->text();
    v.DocumentoContratado = edContratado->text();
    v.ContratantesAdicionais = edContratantesAdicionais->toPlainText();
    v.RNTRC = edRNTRC->text();
    v.Placa = edPlaca->text();
    v.Eixos = edEixos->value();
    v.MunicipioOrigem = MunicipioEscolhido(*edMunicipioOrigem);
    v.MunicipioDestino = MunicipioEscolhido(*edMunicipioDestino);
    v.CEPOrigem = edCEPOrigem->text();
    v.CEPDestino = edCEPDestino->text();
    v.Inicio = edInicio->Vazio() ? 0 : DateTimeToTDateTime(edInicio->DataHora());
    v.Fim = edFim->Vazio() ? 0 : DateTimeToTDateTime(edFim->DataHora());
    v.Distancia = edDistancia->value();
    v.Peso = edPeso->value();
    v.NaturezaCarga = edNaturezaCarga->text();
    v.NCM = edNCM->text();
    v.LatitudeOrigem = edLatitudeOrigem->text();
    v.LongitudeOrigem = edLongitudeOrigem->text();
    v.LatitudeDestino = edLatitudeDestino->text();
    v.LongitudeDestino = edLongitudeDestino->text();
    v.Frete = edFrete->value();
    v.MeioPagamento = edMeioPagamento->currentText();
    v.DocumentoFavorecido = edFavorecido->text();
    v.ValorPagamento = edValorPagamento->value();
    v.Contrato = edContrato->text();
    v.PagamentoAPrazo = ckPagamentoAPrazo->isChecked();
    v.ValePedagio = edValePedagio->value();
    v.Parcelas = ParcelasDaGrade();
    for (int i = 0; i < grdMotoristas->rowCount(); ++i) {
        v.Motoristas.append(
            {grdMotoristas->Texto(i, 0), grdMotoristas->Texto(i, 1), grdMotoristas->Texto(i, 2)});
    }
    for (int i = 0; i < grdDocumentos->rowCount(); ++i) {
        TDocumentoViagemCIOT d;
        d.Tipo = grdDocumentos->Texto(i, 0);
        d.Chave = grdDocumentos->Texto(i, 1);
        v.Documentos.append(d);
    }
    for (int i = 0; i < grdImplementos->rowCount(); ++i) {
        TImplementoCIOT m;
        m.Placa = grdImplementos->Texto(i, 0);
        m.Eixos = grdImplementos->Dado(i, 1).toInt();
        m.UF = grdImplementos->Texto(i, 2);
        m.Renavam = grdImplementos->Texto(i, 3);
        m.RNTRC = grdImplementos->Texto(i, 4);
        v.Implementos.append(m);
    }
    return v;
}

TRascunhoCIOT TfrmCIOTCadastro::LerRascunho() {
    TRascunhoCIOT r = LerRascunhoCIOT(FOriginal, LerValores());
    if (FDeclaracaoPreparada) {
        const bool anttEFrete = FCanalDeclaracao == kCanalANTT || FCanalDeclaracao == kCanalEFrete;
        if (anttEFrete)
            r.DocumentoDestinatario = NormalizarDocumentoCIOT(edDestinatario->text());
        r.ReferenciaPagamento = anttEFrete ? edCodigoPagamento->text().trimmed() : QString();
        r.DocumentoViagemEFrete =
            FCanalDeclaracao == kCanalEFrete ? edReferencia->text().trimmed() : QString();
    }
    return r;
}

// --- saving ----------------------------------------------------------------------------------

bool TfrmCIOTCadastro::PersistirRascunho() {
    TRascunhoCIOT dados;
    try {
        dados = LerRascunho();
        const bool pode = dados.Id > 0 ? FPodeEditar : FPodeIncluir;
        if (!FDependencias.Gravacao)
            throw framework::EArgumentException(
                QStringLiteral("Sem permissão para gravar a operação de transporte."));
        const TRascunhoCIOTGravado gravado =
            GravarRascunhoCIOT(*FDependencias.Gravacao, dados, FUsuario, pode);
        FOriginal.Id = gravado.Id;
        FOriginal.Revisao = gravado.Revisao;
        return true;
    } catch (const EGravacaoCIOTIndeterminada& e) {
        btConfirma->setEnabled(false);
        btDeclararANTT->setEnabled(false);
        btDeclararPamcard->setEnabled(false);
        AvisarValidacao(e.Mensagem());
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
        FocarCampoInicialPendente(dados);
    } catch (const std::exception& e) {
        AvisarValidacao(Mensagem(e));
    }
    return false;
}

void TfrmCIOTCadastro::FocarCampoInicialPendente(const TRascunhoCIOT& dados) {
    const QList<TCampoInicialRascunhoCIOT> pendentes = CamposIniciaisPendentesCIOT(dados);
    if (pendentes.isEmpty())
        return;
    switch (pendentes.first()) {
        case TCampoInicialRascunhoCIOT::ciCanal:
            MostrarPagina(tbsIdentificacao);
            edConfiguracao->setFocus();
            break;
        case TCampoInicialRascunhoCIOT::ciModalidade:
            MostrarPagina(tbsIdentificacao);
            edModalidade->setFocus();
            break;
        case TCampoInicialRascunhoCIOT::ciFimPrevisto:
            MostrarPagina(tbsRota);
            edFim->setFocus();
            break;
    }
}

void TfrmCIOTCadastro::MostrarPagina(QWidget* pagina) {
    pgCIOT->setCurrentWidget(pagina);
}

// --- states ----------------------------------------------------------------------------------

void TfrmCIOTCadastro::DefinirSomenteLeitura() {
    FSomenteLeitura = true;
    btConfirma->setEnabled(false);
    btDeclararANTT->setEnabled(false);
    btDeclararPamcard->setEnabled(false);
    for (QWidget* p : {pnIdentificacao, pnRota, pnFrete, CamposANTT, CamposPamcard})
        p->setEnabled(false);
    for (TGradeFichaCIOT* g : {grdParcelas, grdMotoristas, grdDocumentos, grdImplementos})
        g->DefinirSomenteLeitura(true);
    btCancela->setText(QStringLiteral("Voltar"));
}

void TfrmCIOTCadastro::PagamentoAPrazoMudou() {
    const bool prazo = ckPagamentoAPrazo->isChecked();
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsParcelas), prazo);
    edValorPagamento->setVisible(!prazo);
    edTotalParcelas->setVisible(prazo);
    lbValorPagamento->setText(prazo ? kTotalParcelas : kValorPagamento);
    lbValorPagamento->setBuddy(prazo ? static_cast<QWidget*>(edTotalParcelas) : edValorPagamento);
    AtualizarTotalParcelas();
}

void TfrmCIOTCadastro::AtualizarTotalParcelas() {
    if (!ckPagamentoAPrazo->isChecked())
        return;
    QList<TParcelaCIOT> parcelas;
    for (const TParcelaFichaCIOT& p : ParcelasDaGrade())
        parcelas.append({p.Vencimento, MoedaDoEditorCIOT(p.Valor)});
    edTotalParcelas->setValue(SomarParcelasCIOT(parcelas).ToDouble());
}

// --- buttons ---------------------------------------------------------------------------------

void TfrmCIOTCadastro::AtualizarCanaisClick() {
    if (!FDependencias.Caches)
        return;
    try {
        const std::int64_t chave = ConfiguracaoEscolhida();
        {
            QSignalBlocker bloqueio(edConfiguracao);
            CarregarConfiguracoes();
            if (chave == 0)
                ExibirMensagem(
                    QStringLiteral("Canais atualizados. Confira a configuração da operação."));
            EscolherConfiguracao(chave);
        }
        ConfiguracaoMudou();
    } catch (const std::exception& e) {
        AvisarValidacao(Mensagem(e));
    }
}

void TfrmCIOTCadastro::BuscarRNTRCClick() {
    if (!FDependencias.DadosTransporte)
        return;
    const TBuscaRNTRCCIOT b = BuscarRNTRCFichaCIOT(*FDependencias.DadosTransporte, edRNTRC->text(),
                                                   edContratado->text(), edPlaca->text());
    if (!b.Valor.isEmpty())
        edRNTRC->setText(b.Valor);
    if (!b.Mensagem.isEmpty())
        ExibirMensagem(b.Mensagem);
    AvisarValidacao(b.Validacao);
}

void TfrmCIOTCadastro::CalculadoraFreteClick() {
    try {
        QList<TImplementoCIOT> implementos;
        grdImplementos->PostarEdicao();
        for (int i = 0; i < grdImplementos->rowCount(); ++i) {
            TImplementoCIOT m;
            m.Eixos = grdImplementos->Dado(i, 1).toInt();
            implementos.append(m);
        }
        ExibirMensagem(MensagemCalculadoraFreteCIOT(MoedaDoEditorCIOT(edDistancia->value()),
                                                    edEixos->value(), implementos));
        const QString endereco = framework::ConfigINI()
                                     .ReadString(QStringLiteral("CIOT"),
                                                 QStringLiteral("CalculadoraFreteANTT"), QString())
                                     .trimmed();
        const QString esquema = QUrl(endereco).scheme().toLower();
        if (!endereco.isEmpty() &&
            (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
            AbrirEndereco)
            AbrirEndereco(endereco);
    } catch (const std::exception& e) {
        AvisarValidacao(Mensagem(e));
    }
}

// --- history ---------------------------------------------------------------------------------

void TfrmCIOTCadastro::CarregarHistorico() {
    if (!FDependencias.Caches || FOriginal.Id <= 0)
        return;
    Eventos.Clear();
    Manifestos.Clear();
    const TResumoHistoricoCIOT resumo =
        FDependencias.Caches->CarregarHistorico(FOriginal.Id, Eventos, Manifestos);
    ExibirHistorico(resumo);
}

void TfrmCIOTCadastro::ExibirHistorico(const TResumoHistoricoCIOT& resumo) {
    lbResumoHistorico->setText(ResumoHistoricoCIOT(resumo));
    grdEventos->Recarregar();
    grdManifestos->Recarregar();
    Eventos.First();
    pgCIOT->setTabVisible(pgCIOT->indexOf(tbsHistorico), true);
    AlterarEventoHistorico();
}

QString TfrmCIOTCadastro::AvisoDoEvento() const {
    if (!Eventos.Active() || Eventos.IsEmpty() ||
        Eventos.Value(QStringLiteral("ESTADO")).toString().trimmed() != kSituacaoConfirmadoCIOT)
        return {};
    return ExtrairAvisoTransportadorCIOT(
        Eventos.Value(QStringLiteral("MENSAGEM_RETORNO")).toString());
}

void TfrmCIOTCadastro::AlterarEventoHistorico() {
    edMensagemRetorno->setPlainText(
        Eventos.Active() && !Eventos.IsEmpty()
            ? Eventos.Value(QStringLiteral("MENSAGEM_RETORNO")).toString()
            : QString());
    btImprimirAviso->setEnabled(!AvisoDoEvento().isEmpty());
}

void TfrmCIOTCadastro::ImprimirAvisoTransportador() {
    try {
        const QString aviso = AvisoDoEvento();
        if (aviso.isEmpty())
            return;
        ImprimirAvisoTransportadorCIOT(
            TextoAvisoTransportadorCIOT(lbResumoHistorico->text(),
                                        Eventos.Value(QStringLiteral("PROTOCOLO")).toString(),
                                        aviso),
            *FImpressaoAviso);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Imprimir aviso"), Mensagem(e));
    }
}

}  // namespace transport
