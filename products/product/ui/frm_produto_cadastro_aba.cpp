#include "products/product/ui/frm_produto_cadastro_aba.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/search/store/busca_produto.h"
#include "products/search/ui/frm_produto_busca.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using platform::db::RowState;
using namespace mensagens_ficha_produto;

namespace {

const QString kMenuMarcas = QStringLiteral("btnCadMarca");
const QString kBuscaInternetPadrao = QStringLiteral("https://www.google.com/search");

TSeletoresFichaProduto& SeletoresDefinidos() {
    static TSeletoresFichaProduto s;
    return s;
}

TSeletoresFichaProduto SeletoresPadrao() {
    TSeletoresFichaProduto s;
    s.BuscarNCM = [] { return tax::TfrmNCMBusca::Buscar(); };
    s.SelecionarCEST = [](QWidget* dono, QString& codigo) {
        return tax::TfrmCESTBusca::Selecionar(dono, framework::kDefinicaoConexao, codigo);
    };
    s.SelecionarTipoServico = [](QWidget* dono, int& codigo) {
        tax::TfrmTipoServicoBusca janela(dono);
        if (janela.exec() != QDialog::Accepted)
            return false;
        codigo = janela.Retorno().toInt();
        return codigo > 0;
    };
    // The product's classification is the one its NF-e items carry.
    s.SelecionarClassificacao = [](QWidget* dono, QString& codigo) {
        return tax::TfrmRTCBuscaClassificacao::Selecionar(
            dono, framework::kDefinicaoConexao, tax::TDocumentoClassificacaoRTC::dcNFe, codigo);
    };
    s.AbrirMarca = [](QWidget* dono, int codigo) {
        framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<
            registrations::TfrmMarcaManutencaoAba>(dono, kMenuMarcas,
                                                   codigo > 0 ? QVariant(codigo) : QVariant());
    };
    s.SelecionarComponente = [](QWidget* dono, bool terceiros, int& codigo) {
        return TfrmProdutoBusca::SelecionarComponente(dono, framework::kDefinicaoConexao, terceiros,
                                                      codigo);
    };
    return s;
}

QString Digitos(const QString& texto) {
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

QString TextoValor(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

Currency Moeda(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

bool Iguais(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ||
               (a.isNull() ? b.toString().isEmpty() : a.toString().isEmpty());
    if (a.userType() == qMetaTypeId<Currency>() || b.userType() == qMetaTypeId<Currency>())
        return Moeda(a) == Moeda(b);
    return a.toString().trimmed() == b.toString().trimmed();
}

// The detail column shown as a currency (quantities included).
bool ColunaNumerica(const QString& campo) {
    return campo == QLatin1String("QUANTIDADE") || campo.startsWith(QLatin1String("QT_"));
}

}  // namespace

void DefinirSeletoresFichaProduto(TSeletoresFichaProduto Seletores) {
    SeletoresDefinidos() = std::move(Seletores);
}

const TSeletoresFichaProduto& SeletoresFichaProduto() {
    static const TSeletoresFichaProduto padrao = SeletoresPadrao();
    const TSeletoresFichaProduto& d = SeletoresDefinidos();
    // Each hook the program (or a test) did not set falls back to the standard picker.
    static TSeletoresFichaProduto efetivo;
    efetivo.BuscarNCM = d.BuscarNCM ? d.BuscarNCM : padrao.BuscarNCM;
    efetivo.SelecionarCEST = d.SelecionarCEST ? d.SelecionarCEST : padrao.SelecionarCEST;
    efetivo.SelecionarTipoServico =
        d.SelecionarTipoServico ? d.SelecionarTipoServico : padrao.SelecionarTipoServico;
    efetivo.SelecionarClassificacao =
        d.SelecionarClassificacao ? d.SelecionarClassificacao : padrao.SelecionarClassificacao;
    efetivo.AbrirMarca = d.AbrirMarca ? d.AbrirMarca : padrao.AbrirMarca;
    efetivo.SelecionarComponente =
        d.SelecionarComponente ? d.SelecionarComponente : padrao.SelecionarComponente;
    return efetivo;
}

TfrmProdutoCadastroAba::TfrmProdutoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmProdutoCadastroAba"));
    setWindowTitle(kTituloCadastroProduto);
    lbDescTela->setText(kTituloCadastroProduto);
    Montar();
}

TfrmProdutoCadastroAba::~TfrmProdutoCadastroAba() = default;

QVector<TFonteSeletorProduto> TfrmProdutoCadastroAba::Fontes() {
    QVector<TFonteSeletorProduto> r;
    for (int i = 0; i < kQuantidadeSeletoresProduto; ++i)
        r.append({kNomesSeletoresProduto.at(i), &Seletores[i]});
    return r;
}

platform::db::MemoryTable& TfrmProdutoCadastroAba::Seletor(const QString& Nome) {
    const int i = int(kNomesSeletoresProduto.indexOf(Nome));
    return Seletores[i < 0 ? 0 : i];
}

// ---- building the pages ------------------------------------------------------------------

QLineEdit* TfrmProdutoCadastroAba::Texto(QWidget* Pai, const QString& Coluna, TTipo Tipo,
                                         int Decimais) {
    auto* e = new QLineEdit(Pai);
    TVinculo v;
    v.Tipo = Tipo;
    v.Decimais = Decimais;
    if (Tipo == TTipo::Moeda || Tipo == TTipo::Inteiro)
        e->setAlignment(Qt::AlignRight);
    if (auto* principal = qobject_cast<QLineEdit*>(FEditores.value(Coluna))) {
        // A second editor of the column (the price page repeats the values): what is typed
        // there goes through the first one.
        const QString chave = Coluna + QStringLiteral("#") + QString::number(FAliases.size() + 2);
        e->setObjectName(chave);
        FEditores.insert(chave, e);
        FVinculos.insert(chave, v);
        FAliases.insert(chave, Coluna);
        connect(e, &QLineEdit::editingFinished, this, [this, e, principal, Coluna] {
            if (FCarregandoGrade || e->text() == principal->text())
                return;
            principal->setText(e->text());
            EditorAlterado(Coluna);
        });
        return e;
    }
    e->setObjectName(Coluna);
    FEditores.insert(Coluna, e);
    FVinculos.insert(Coluna, v);
    connect(e, &QLineEdit::editingFinished, this, [this, Coluna] { EditorAlterado(Coluna); });
    return e;
}

QCheckBox* TfrmProdutoCadastroAba::Caixa(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                                         const QString& Marcado, const QString& Desmarcado) {
    auto* c = new QCheckBox(Rotulo, Pai);
    c->setObjectName(Coluna);
    TVinculo v;
    v.Tipo = TTipo::Caixa;
    v.Marcado = Marcado;
    v.Desmarcado = Desmarcado;
    FEditores.insert(Coluna, c);
    FVinculos.insert(Coluna, v);
    connect(c, &QCheckBox::toggled, this, [this, Coluna] { EditorAlterado(Coluna); });
    return c;
}

QComboBox* TfrmProdutoCadastroAba::Lista(QWidget* Pai, const QString& Coluna,
                                         const QString& Seletor, const QString& Chave,
                                         const QString& Exibicao, bool Editavel) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(Coluna);
    c->setEditable(Editavel);
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TVinculo v;
    v.Tipo = TTipo::Lista;
    v.Seletor = Seletor;
    v.Chave = Chave;
    v.Exibicao = Exibicao;
    FEditores.insert(Coluna, c);
    FVinculos.insert(Coluna, v);
    connect(c, &QComboBox::activated, this, [this, Coluna] { EditorAlterado(Coluna); });
    if (Editavel)
        connect(c->lineEdit(), &QLineEdit::editingFinished, this,
                [this, Coluna] { EditorAlterado(Coluna); });
    return c;
}

QPlainTextEdit* TfrmProdutoCadastroAba::Memo(QWidget* Pai, const QString& Coluna) {
    auto* m = new QPlainTextEdit(Pai);
    m->setObjectName(Coluna);
    m->setMaximumHeight(80);
    TVinculo v;
    v.Tipo = TTipo::Memo;
    FEditores.insert(Coluna, m);
    FVinculos.insert(Coluna, v);
    m->installEventFilter(this);
    return m;
}

QTableWidget* TfrmProdutoCadastroAba::CriarGrade(QWidget* Pai, TDetalheProduto Tipo,
                                                 const QVector<QPair<QString, QString>>& Colunas) {
    auto* g = new QTableWidget(0, int(Colunas.size()), Pai);
    g->setObjectName(QStringLiteral("grid") + TSessaoProdutoFireDAC::TabelaDetalhe(Tipo));
    QStringList titulos;
    for (const auto& c : Colunas)
        titulos << c.second;
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrades.insert(int(Tipo), g);
    FColunasGrade.insert(int(Tipo), Colunas);
    g->installEventFilter(this);
    connect(g, &QTableWidget::cellChanged, this, [this, Tipo, g](int linha, int coluna) {
        if (FCarregandoGrade)
            return;
        const QString campo = FColunasGrade.value(int(Tipo)).value(coluna).first;
        QTableWidgetItem* item = g->item(linha, coluna);
        const QString texto = item ? item->text().trimmed() : QString();
        QVariant valor = texto.isEmpty() ? QVariant() : QVariant(texto);
        if (!texto.isEmpty() &&
            (ColunaNumerica(campo) || campo == QLatin1String("EAN_MULTIPLICADOR")))
            valor = campo == QLatin1String("EAN_MULTIPLICADOR")
                        ? QVariant(texto.toInt())
                        : QVariant::fromValue(
                              platform::base::LerValorDigitado(texto).value_or(Currency()));
        else if (!texto.isEmpty() && (campo == QLatin1String("ID_PRODUTO") ||
                                      campo == QLatin1String("ID_PRODUTO_KIT") ||
                                      campo == QLatin1String("PRCF_IDFORNECEDOR")))
            valor = texto.toInt();
        if (!AlterarCelula(Tipo, linha, campo, valor))
            CarregarGrade(Tipo);
    });
    return g;
}

void TfrmProdutoCadastroAba::Montar() {
    auto* corpo = new QVBoxLayout(tbsDados);
    corpo->setContentsMargins(0, 0, 0, 0);
    pgProduto = new QTabWidget(tbsDados);
    pgProduto->setObjectName(QStringLiteral("pgProduto"));
    corpo->addWidget(pgProduto);

    // "Geral"
    tsGeral = new QWidget(pgProduto);
    auto* geral = new QVBoxLayout(tsGeral);
    auto* dados = new QGroupBox(QStringLiteral(" Dados produto "), tsGeral);
    auto* fd = new QGridLayout(dados);
    fd->addWidget(new QLabel(QStringLiteral("Departamento *")), 0, 0);
    fd->addWidget(Lista(dados, "PROD_IDDEPARTAMENTO", "dsLocalDepartamento", "DEP_IDDEPARTAMENTO",
                        "DEP_DESCRICAO"),
                  0, 1);
    fd->addWidget(new QLabel(QString::fromUtf8("Seção *")), 0, 2);
    fd->addWidget(Lista(dados, "PROD_IDSECAO", "dsLocalSecao", "SEC_IDSECAO", "SEC_DESCRICAO"), 0,
                  3);
    fd->addWidget(new QLabel(QString::fromUtf8("Descriçao *")), 1, 0);
    auto* descricao = Texto(dados, "PROD_DESCRICAO");
    descricao->setMaxLength(100);
    fd->addWidget(descricao, 1, 1, 1, 3);
    fd->addWidget(new QLabel(QStringLiteral("Marca do Produto *")), 2, 0);
    auto* marca = new QHBoxLayout;
    marca->addWidget(Lista(dados, "PROD_IDMARCA", "dsLocalMarca", "MAR_IDMARCA", "MAR_DESCRICAO"),
                     1);
    btMarcaBuscar = new QPushButton(QStringLiteral("Buscar"), dados);
    btMarcaBuscar->setObjectName(QStringLiteral("btMarcaBuscar"));
    btMarcaEditar = new QPushButton(QStringLiteral("Editar"), dados);
    btMarcaEditar->setObjectName(QStringLiteral("btMarcaEditar"));
    btMarcaAdicionar = new QPushButton(QStringLiteral("Adicionar"), dados);
    btMarcaAdicionar->setObjectName(QStringLiteral("btMarcaAdicionar"));
    for (QPushButton* b : {btMarcaBuscar, btMarcaEditar, btMarcaAdicionar}) {
        b->setAutoDefault(false);
        marca->addWidget(b);
    }
    fd->addLayout(marca, 2, 1, 1, 3);
    auto* caixas = new QGridLayout;
    const QVector<QPair<const char*, const char*>> flags = {
        {"PROD_ATIVO", "CADASTRO ATIVO"},
        {"PROD_IPPT", "Produção própria"},
        {"PROD_CONSUMO", "Consumo Interno"},
        {"PROD_TERCEIROS", "Adquirido de Terceiros"},
        {"PROD_UTILIZA3DECIMAIS", "Utilizar 3 decimais"},
        {"PROD_BALANCA", "Produto de balança"},
        {"PROD_PESADO", "Permitir venda fracionada"},
        {"PROD_UTILIZA_NUMSERIE", "Controlado por número de série"},
        {"PROD_FAVORITO", "Favorito"},
        {"PROD_IMPRIMECOZINHA", "Imprime na COZINHA"},
        {"PROD_IMPRIMECOPA", "Imprime na COPA"},
        {"PROD_PERMITE_KIT", "Permite montagem de KIT"},
        {"PROD_DESMEMBRAVEL", "Desmembravel"},
        {"PROD_MEMBRO", "Membro"},
        {"PROD_IMPRIME_PIZZARIA", "Imprime na PIZZARIA"},
        {"PROD_COMISSAO", "Gera Comissão"}};
    for (int i = 0; i < flags.size(); ++i) {
        const QString coluna = QString::fromLatin1(flags[i].first);
        QCheckBox* c = coluna == QLatin1String("PROD_IPPT")
                           ? Caixa(dados, coluna, QString::fromUtf8(flags[i].second), "P", "T")
                           : Caixa(dados, coluna, QString::fromUtf8(flags[i].second));
        caixas->addWidget(c, i / 4, i % 4);
    }
    fd->addLayout(caixas, 3, 0, 1, 4);
    geral->addWidget(dados);

    pgGeral = new QTabWidget(tsGeral);
    pgGeral->setObjectName(QStringLiteral("pgGeral"));
    // "ICMS"
    auto* icms = new QWidget(pgGeral);
    auto* fi = new QGridLayout(icms);
    int l = 0;
    const auto linha = [&](QGridLayout* g, const QString& rotulo, QWidget* w, int coluna) {
        g->addWidget(new QLabel(rotulo), l, coluna * 2);
        g->addWidget(w, l, coluna * 2 + 1);
        if (coluna == 1)
            ++l;
    };
    // The origins' descriptions are long: the origin takes a row of its own.
    fi->addWidget(new QLabel(QStringLiteral("Origem *")), l, 0);
    fi->addWidget(Lista(icms, "PROD_IDCSTA", "dsLocalCSTA", "CSTA_IDCSTA", "CSTA_DESCRICAO"), l, 1,
                  1, 3);
    ++l;
    linha(fi, QStringLiteral("CST *"),
          Lista(icms, "PROD_IDCSTB", "dsLocalCSTB", "CSTB_IDCSTB", "CSTB_DESCRICAO"), 0);
    ++l;
    linha(fi, QString::fromUtf8("Situação tributária *"),
          Lista(icms, "PROD_IDSITTRIBUTARIA", "dsLocalSitTributaria", "SIT_IDSITTRIBUTARIA",
                "SIT_DESCRICAO"),
          0);
    linha(fi, QString::fromUtf8("Base Cálculo*"), Texto(icms, "PROD_BASEICMS", TTipo::Moeda), 1);
    auto* aliquota = Lista(icms, "PROD_ICMS", QString(), QString(), QString(), true);
    for (const char* a : {"0", "7", "12", "18", "25", "30"})
        aliquota->addItem(QString::fromLatin1(a), QString::fromLatin1(a));
    FVinculos[QStringLiteral("PROD_ICMS")].Decimais = 2;
    linha(fi, QString::fromUtf8("Alíquota *"), aliquota, 0);
    linha(fi, QStringLiteral("Tipo de item *"),
          Lista(icms, "PROD_TIPOITEM", "dsLocalTipoItem", "ID_TIPO_ITEM", "DESCRICAO"), 1);
    auto* ncm = new QWidget(icms);
    auto* hn = new QHBoxLayout(ncm);
    hn->setContentsMargins(0, 0, 0, 0);
    auto* edNcm = Texto(ncm, "PROD_CODNCM");
    edNcm->setInputMask(QStringLiteral("99.99.99.9.9"));
    btNCM = new QPushButton(QStringLiteral("..."), ncm);
    btNCM->setObjectName(QStringLiteral("btNCM"));
    hn->addWidget(edNcm, 1);
    hn->addWidget(btNCM);
    linha(fi, QStringLiteral("NCM *"), ncm, 0);
    auto* servico = new QWidget(icms);
    auto* hs = new QHBoxLayout(servico);
    hs->setContentsMargins(0, 0, 0, 0);
    hs->addWidget(Texto(servico, "PROD_IDTIPOSERVICO", TTipo::Inteiro), 1);
    btTipoServico = new QPushButton(QStringLiteral("..."), servico);
    btTipoServico->setObjectName(QStringLiteral("btTipoServico"));
    hs->addWidget(btTipoServico);
    linha(fi, QString::fromUtf8("Tipo de serviço"), servico, 1);
    linha(fi, QStringLiteral("CSOSN"),
          Lista(icms, "PROD_CSOSN", "dsLocalCSOSN", "ID_CSOSN", "DESCRICAO"), 0);
    linha(fi, QString::fromUtf8("CFOP Saída *"),
          Lista(icms, "PROD_CFOP", "dsCFOP", "CFOP_IDCFOP", "CFOP_DESCRESUMIDA"), 1);
    auto* cest = new QWidget(icms);
    auto* hc = new QHBoxLayout(cest);
    hc->setContentsMargins(0, 0, 0, 0);
    auto* edCest = Texto(cest, "PROD_CEST");
    edCest->setInputMask(QStringLiteral("99.999.99"));
    btCEST = new QPushButton(QStringLiteral("..."), cest);
    btCEST->setObjectName(QStringLiteral("btCEST"));
    hc->addWidget(edCest, 1);
    hc->addWidget(btCEST);
    linha(fi, QStringLiteral("CEST"), cest, 0);
    linha(fi, QString::fromUtf8("CFOP Devolução"),
          Lista(icms, "PROD_CFOP_DEVOLUCAO", "dsCFOPEntrada", "CFOP_IDCFOP", "CFOP_DESCRESUMIDA"),
          1);
    auto* classe = new QWidget(icms);
    auto* hk = new QHBoxLayout(classe);
    hk->setContentsMargins(0, 0, 0, 0);
    auto* edClasse = Texto(classe, "CCLASSTRIB");
    edClasse->setMaxLength(6);
    btClassificacao = new QPushButton(QStringLiteral("..."), classe);
    btClassificacao->setObjectName(QStringLiteral("btClassificacao"));
    hk->addWidget(edClasse, 1);
    hk->addWidget(btClassificacao);
    linha(fi, QString::fromUtf8("Class. Tributária *"), classe, 0);
    pgGeral->addTab(icms, QStringLiteral("ICMS"));

    // "IPI", "PIS", "Cofins": the configuration chosen
    // (the configuration's CST, rate, base and revenue nature shown read-only)
    const auto configuracao = [&](const char* titulo, const char* coluna, const char* seletor) {
        auto* p = new QWidget(pgGeral);
        auto* f = new QFormLayout(p);
        f->addRow(
            QString::fromUtf8("Configuração"),
            Lista(p, QString::fromLatin1(coluna), QString::fromLatin1(seletor), "ID", "DESCRICAO"));
        const bool ipi = QLatin1String(coluna) == QLatin1String("PROD_CFG_IPI");
        TConfiguracaoFiscal c;
        c.Coluna = QString::fromLatin1(coluna);
        c.Seletor = QString::fromLatin1(seletor);
        const auto somenteLeitura = [p](const char* nome) {
            auto* e = new QLineEdit(p);
            e->setObjectName(QString::fromLatin1(nome));
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            return e;
        };
        const QString sufixo = QString::fromLatin1(titulo).toUpper();
        c.CST = somenteLeitura(("edCST" + sufixo).toLatin1().constData());
        c.Aliquota = somenteLeitura(("edAliquota" + sufixo).toLatin1().constData());
        c.Base = somenteLeitura(("edBase" + sufixo).toLatin1().constData());
        f->addRow(QStringLiteral("CST"), c.CST);
        f->addRow(QString::fromUtf8("Alíquota"), c.Aliquota);
        f->addRow(QString::fromUtf8("Base de cálculo"), c.Base);
        if (ipi) {
            f->addRow(QStringLiteral("Cód.Enquadramento"), Texto(p, "PROD_IPI_ENQ"));
        } else {
            c.Natureza = somenteLeitura(("edNatureza" + sufixo).toLatin1().constData());
            f->addRow(QStringLiteral("Natureza da receita"), c.Natureza);
        }
        FConfiguracoes.append(c);
        pgGeral->addTab(p, QString::fromLatin1(titulo));
    };
    configuracao("IPI", "PROD_CFG_IPI", "dsLocalConfigIPI");
    configuracao("PIS", "PROD_CFG_PIS", "dsLocalConfigPIS");
    configuracao("Cofins", "PROD_CFG_COFINS", "dsLocalConfigCofins");

    // "Tributação Dif."
    auto* trib = new QWidget(pgGeral);
    auto* ft = new QGridLayout(trib);
    l = 0;
    linha(ft, QStringLiteral("Unidade *"), Texto(trib, "PROD_TRIB_UNID"), 0);
    linha(ft, QString::fromUtf8("GTIN tributável"), Texto(trib, "PROD_TRIB_GTIN"), 1);
    linha(ft, QString::fromUtf8("Código ANP"),
          Lista(trib, "PROD_CODANP", "dsLocalCodigoANP", "ID_CODIGO_ANP", "ID_CODIGO_ANP", true),
          0);
    linha(ft, QStringLiteral("% CIDE"), Texto(trib, "PROD_ALIQ_CIDE", TTipo::Moeda), 1);
    linha(ft, QString::fromUtf8("Quant. Tributável *"),
          Texto(trib, "PROD_TRIB_QT", TTipo::Moeda, 4), 0);
    ++l;
    auto* gas = new QGroupBox(
        QString::fromUtf8("Percentuais e valores de GNP e Gás Natural (Cód. ANP 210203001)"), trib);
    auto* fg = new QFormLayout(gas);
    fg->addRow(QStringLiteral("% GLP"), Texto(gas, "PROD_GAS_PGLP", TTipo::Moeda));
    fg->addRow(QStringLiteral("% GN Nacional"), Texto(gas, "PROD_GAS_PGNN", TTipo::Moeda));
    fg->addRow(QStringLiteral("%GN Importado"), Texto(gas, "PROD_GAS_PGNI", TTipo::Moeda));
    fg->addRow(QStringLiteral("Valor por kilograma sem ICMS"),
               Texto(gas, "PROD_GAS_VPART", TTipo::Moeda));
    ft->addWidget(gas, l, 0, 1, 4);
    pgGeral->addTab(trib, QString::fromUtf8("Tributação Dif."));

    // "Auxiliares", "Observações", "Outras"
    auto* aux = new QWidget(pgGeral);
    auto* fa = new QFormLayout(aux);
    fa->addRow(QString::fromUtf8("Referência"), Texto(aux, "PROD_REFERENCIA"));
    fa->addRow(QString::fromUtf8("Código auxiliar"), Texto(aux, "PROD_CODORIGINAL"));
    fa->addRow(QString::fromUtf8("Localização"), Texto(aux, "PROD_LOCALIZACAO"));
    auto* selo = new QGroupBox(QStringLiteral("Selo Arte - GS1"), aux);
    selo->setObjectName(QStringLiteral("gbSeloArte"));
    auto* fs = new QFormLayout(selo);
    auto* seloId = Texto(selo, "PROD_SELOARTE_ID");
    seloId->setMaxLength(20);
    fs->addRow(QString::fromUtf8("Identificação"), seloId);
    fs->addRow(QStringLiteral("Quant. por embalagem"),
               Texto(selo, "PROD_SELOARTE_QUANTEMB", TTipo::Inteiro));
    fs->addRow(QStringLiteral("Tara da embalagem"),
               Texto(selo, "PROD_SELOARTE_TARAEMB", TTipo::Moeda, 3));
    fs->addRow(QStringLiteral("Tara da caixa"),
               Texto(selo, "PROD_SELOARTE_TARACAIXA", TTipo::Moeda, 3));
    fa->addRow(selo);
    pgGeral->addTab(aux, QStringLiteral("Auxiliares"));
    auto* obs = new QWidget(pgGeral);
    auto* fo = new QVBoxLayout(obs);
    fo->addWidget(Memo(obs, "PROD_OBSERVACAO"));
    pgGeral->addTab(obs, QString::fromUtf8("Observações"));
    auto* outras = new QWidget(pgGeral);
    auto* fu = new QFormLayout(outras);
    auto* cadastro = Texto(outras, "PROD_DTCADASTRO");
    cadastro->setReadOnly(true);
    auto* alteracao = Texto(outras, "PROD_DTALTERA");
    alteracao->setReadOnly(true);
    fu->addRow(QStringLiteral("Cadastro"), cadastro);
    fu->addRow(QString::fromUtf8("Última alteração"), alteracao);
    fu->addRow(QString::fromUtf8("Peso líquido"),
               Texto(outras, "PROD_PESOLIQUIDO", TTipo::Moeda, 3));
    fu->addRow(QStringLiteral("Peso bruto"), Texto(outras, "PROD_PESOBRUTO", TTipo::Moeda, 3));
    pgGeral->addTab(outras, QStringLiteral("Outras"));
    geral->addWidget(pgGeral);

    // "Venda"
    auto* venda = new QGroupBox(QStringLiteral("Venda"), tsGeral);
    auto* fv = new QGridLayout(venda);
    l = 0;
    linha(fv, QString::fromUtf8("Est. Máx."), Texto(venda, "PROD_ESTMAXIMO", TTipo::Moeda), 0);
    linha(fv, QStringLiteral("Est. Min."), Texto(venda, "PROD_ESTMINIMO", TTipo::Moeda), 1);
    lbEstoqueAtual = new QLabel(venda);
    lbEstoqueAtual->setObjectName(QStringLiteral("lbEstoqueAtual"));
    lbCustoMedio = new QLabel(venda);
    lbCustoMedio->setObjectName(QStringLiteral("lbCustoMedio"));
    linha(fv, QStringLiteral("Estoque atual"), lbEstoqueAtual, 0);
    linha(fv, QString::fromUtf8("Custo médio"), lbCustoMedio, 1);
    lbValorCompra = new QLabel(QStringLiteral("Valor Compra *"), venda);
    lbValorCompra->setObjectName(QStringLiteral("lbValorCompra"));
    fv->addWidget(lbValorCompra, l, 0);
    fv->addWidget(Texto(venda, "PROD_VLRCOMPRA", TTipo::Moeda), l, 1);
    fv->addWidget(new QLabel(QStringLiteral("Valor Venda *")), l, 2);
    fv->addWidget(Texto(venda, "PROD_VLRUNITARIO", TTipo::Moeda), l, 3);
    ++l;
    linha(fv, QStringLiteral("Unidade * "),
          Lista(venda, "PROD_IDUNIDADE", "dsLocalUnidade", "UNI_IDUNIDADE", "UNI_IDUNIDADE"), 0);
    auto* comImposto = Texto(venda, "PROD_VLRUNITARIO_MAIS_IMPOSTOS", TTipo::Moeda);
    comImposto->setReadOnly(true);
    linha(fv, QStringLiteral("Valor com imposto"), comImposto, 1);
    linha(fv, QStringLiteral("Margem %"), Texto(venda, "PROD_VLRMARGEM", TTipo::Moeda), 0);
    geral->addWidget(venda);
    pgProduto->addTab(tsGeral, QStringLiteral("Geral"));

    // "Cód. barra"
    const auto paginaGrade = [&](QWidget* pai, TDetalheProduto tipo,
                                 const QVector<QPair<QString, QString>>& colunas,
                                 const QString& remover, QPushButton** extra,
                                 const QString& textoExtra) {
        auto* v = new QVBoxLayout(pai);
        v->addWidget(CriarGrade(pai, tipo, colunas));
        auto* h = new QHBoxLayout;
        if (extra) {
            *extra = new QPushButton(textoExtra, pai);
            (*extra)->setAutoDefault(false);
            h->addWidget(*extra);
        }
        h->addStretch();
        auto* b = new QPushButton(remover, pai);
        b->setObjectName(QStringLiteral("btRemover") + TSessaoProdutoFireDAC::TabelaDetalhe(tipo));
        b->setAutoDefault(false);
        h->addWidget(b);
        v->addLayout(h);
        connect(b, &QPushButton::clicked, this, [this, tipo] { RemoverLinha(tipo); });
    };
    auto* ean = new QWidget(pgProduto);
    paginaGrade(ean, TDetalheProduto::dpCodigoBarras,
                {{"EAN_CODEAN", QString::fromUtf8("Código de barras")},
                 {"EAN_IDUNIDADE", QStringLiteral("Unidade")},
                 {"EAN_MULTIPLICADOR", QStringLiteral("Multiplicador")}},
                QString::fromUtf8("Remover código"), &btConsultarGTIN,
                QStringLiteral("Consultar GTIN"));
    btConsultarGTIN->setObjectName(QStringLiteral("btConsultarGTIN"));
    pgProduto->addTab(ean, QString::fromUtf8("Cód. barra"));

    auto* forn = new QTabWidget(pgProduto);
    auto* codForn = new QWidget(forn);
    paginaGrade(codForn, TDetalheProduto::dpCodigoFornecedor,
                {{"PRCF_CODIGO", QString::fromUtf8("Código")},
                 {"PRCF_IDFORNECEDOR", QStringLiteral("Fornecedor")}},
                QString::fromUtf8("Remover código"), nullptr, {});
    forn->addTab(codForn, QString::fromUtf8("Código de Fornecedor"));
    auto* refs = new QWidget(forn);
    paginaGrade(refs, TDetalheProduto::dpReferencia,
                {{"REFERENCIA", QString::fromUtf8("Código de Referência")}},
                QString::fromUtf8("Remover código"), nullptr, {});
    forn->addTab(refs, QString::fromUtf8("Referências"));
    pgProduto->addTab(forn, QString::fromUtf8("Cód. Fornecedor"));

    auto* grade = new QWidget(pgProduto);
    paginaGrade(grade, TDetalheProduto::dpGrade,
                {{"COR", QStringLiteral("Cor")},
                 {"TAMANHO", QStringLiteral("Tamanho")},
                 {"QT_ESTOQUE", QStringLiteral("Quantidade Estoque")}},
                QStringLiteral("Remover"), nullptr, {});
    pgProduto->addTab(grade, QStringLiteral("Grade"));

    tsReceitas = new QWidget(pgProduto);
    auto* vr = new QVBoxLayout(tsReceitas);
    pgReceitas = new QTabWidget(tsReceitas);
    vr->addWidget(pgReceitas);
    tsReceitaProducao = new QWidget(pgReceitas);
    // The component grids show the component's description, unit, value and the row's total
    // (calculated columns, marked "#"), with the sum of the totals below.
    const auto rodape = [](QWidget* pagina, const char* nome) {
        auto* rotulo = new QLabel(pagina);
        rotulo->setObjectName(QString::fromLatin1(nome));
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pagina->layout()->addWidget(rotulo);
        return rotulo;
    };
    paginaGrade(tsReceitaProducao, TDetalheProduto::dpReceita,
                {{"ID_PRODUTO", QStringLiteral("Produto/Insumo")},
                 {"#DESCRICAO", QStringLiteral("Produto")},
                 {"QUANTIDADE", QStringLiteral("Quantidade")},
                 {"#UNIDADE", QStringLiteral("Unidade")},
                 {"#VALOR", QStringLiteral("Valor Compra")},
                 {"#TOTAL", QStringLiteral("Total do Item")}},
                QStringLiteral("Remover"), &btBuscarInsumo, QStringLiteral("Buscar insumo"));
    btBuscarInsumo->setObjectName(QStringLiteral("btBuscarInsumo"));
    lbTotalReceita = rodape(tsReceitaProducao, "lbTotalReceita");
    pgReceitas->addTab(tsReceitaProducao, QString::fromUtf8("Receita para Produção"));
    tsDesmembramento = new QWidget(pgReceitas);
    paginaGrade(tsDesmembramento, TDetalheProduto::dpDesmembramento,
                {{"ID_PRODUTO", QStringLiteral("Produto")},
                 {"#DESCRICAO", QString::fromUtf8("Descrição")},
                 {"QUANTIDADE", QStringLiteral("Quantidade")},
                 {"#UNIDADE", QStringLiteral("Unidade")},
                 {"#VALOR", QStringLiteral("Valor venda")},
                 {"#TOTAL", QStringLiteral("Total Item")}},
                QStringLiteral("Remover"), nullptr, {});
    lbTotalDesmembramento = rodape(tsDesmembramento, "lbTotalDesmembramento");
    pgReceitas->addTab(tsDesmembramento, QStringLiteral("Desmembramento"));
    pgProduto->addTab(tsReceitas, QStringLiteral("Receitas"));

    tsBalanca = new QWidget(pgProduto);
    auto* fb = new QFormLayout(tsBalanca);
    fb->addRow(QStringLiteral("Validade"), Texto(tsBalanca, "PROD_VALIDADE", TTipo::Inteiro));
    fb->addRow(QStringLiteral("Receita"), Memo(tsBalanca, "PROD_RECEITA"));
    pgProduto->addTab(tsBalanca, QString::fromUtf8("Balança"));

    tsKit = new QWidget(pgProduto);
    paginaGrade(tsKit, TDetalheProduto::dpKit,
                {{"ID_PRODUTO_KIT", QStringLiteral("Produto do KIT")},
                 {"#DESCRICAO", QString::fromUtf8("Descrição")},
                 {"QUANTIDADE", QStringLiteral("Quantidade")},
                 {"#UNIDADE", QStringLiteral("Unidade")},
                 {"#TOTAL", QStringLiteral("Total")}},
                QStringLiteral("Remover"), &btBuscarKit, QStringLiteral("Buscar componente"));
    btBuscarKit->setObjectName(QStringLiteral("btBuscarKit"));
    lbTotalKit = rodape(tsKit, "lbTotalKit");
    pgProduto->addTab(tsKit, QStringLiteral("Kit"));

    // "Precificação"
    auto* preco = new QWidget(pgProduto);
    preco->setObjectName(QStringLiteral("tsPrecificacao"));
    auto* vp = new QHBoxLayout(preco);
    const auto tipoValor = [this](QWidget* pai, const char* coluna) {
        auto* tipo = Lista(pai, QString::fromLatin1(coluna), QString(), QString(), QString());
        tipo->setMinimumContentsLength(4);
        tipo->addItem(QStringLiteral("%"), QStringLiteral("P"));
        tipo->addItem(QStringLiteral("R$"), QStringLiteral("V"));
        return tipo;
    };
    const auto custo = [&](QGroupBox* grupo, QGridLayout* g, int linhaGrade, const QString& rotulo,
                           const char* tipo, const char* valor) {
        g->addWidget(new QLabel(rotulo, grupo), linhaGrade, 0);
        if (tipo)
            g->addWidget(tipoValor(grupo, tipo), linhaGrade, 1);
        g->addWidget(Texto(grupo, QString::fromLatin1(valor), TTipo::Moeda), linhaGrade, 2);
    };
    auto* descontos = new QGroupBox(QStringLiteral(" Descontos "), preco);
    auto* gd = new QGridLayout(descontos);
    custo(descontos, gd, 0, QStringLiteral("Desconto"), "PROD_TPDESCONTO", "PROD_VLRDESCONTO");
    custo(descontos, gd, 1, QString::fromUtf8("Bonificação"), "PROD_TPBONIFICACAO",
          "PROD_VLRBONIFICACAO");
    gd->setRowStretch(2, 1);
    auto* acrescimos = new QGroupBox(QString::fromUtf8(" Acréscimos "), preco);
    auto* ga = new QGridLayout(acrescimos);
    custo(acrescimos, ga, 0, QStringLiteral("Despesas"), "PROD_TPDESPESA", "PROD_VLRDESPESA");
    custo(acrescimos, ga, 1, QStringLiteral("Encargos"), "PROD_TPENCARGO", "PROD_VLRENCARGO");
    custo(acrescimos, ga, 2, QStringLiteral("Frete"), "PROD_TPFRETE", "PROD_VLRFRETE");
    custo(acrescimos, ga, 3, QStringLiteral("IPI"), "PROD_TPIPI", "PROD_VLRIPI");
    custo(acrescimos, ga, 4, QStringLiteral("DIFAL"), nullptr, "PROD_VLDIFAL");
    custo(acrescimos, ga, 5, QStringLiteral("FCP"), nullptr, "PROD_VLFCP");
    custo(acrescimos, ga, 6, QStringLiteral("ICMS ST"), nullptr, "PROD_VLICMSST");
    ga->setRowStretch(7, 1);
    auto* dadosPreco = new QGroupBox(QStringLiteral(" Dados do produto "), preco);
    auto* gp = new QGridLayout(dadosPreco);
    gp->addWidget(new QLabel(QStringLiteral("Valor Venda *"), dadosPreco), 0, 0);
    gp->addWidget(Texto(dadosPreco, "PROD_VLRUNITARIO", TTipo::Moeda), 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Valor Compra *"), dadosPreco), 1, 0);
    gp->addWidget(Texto(dadosPreco, "PROD_VLRCOMPRA", TTipo::Moeda), 1, 1);
    gp->addWidget(new QLabel(QStringLiteral("Margem *"), dadosPreco), 2, 0);
    gp->addWidget(Texto(dadosPreco, "PROD_VLRMARGEM", TTipo::Moeda), 2, 1);
    const QVector<QPair<const char*, Currency TResultadoFormacaoPreco::*>> resultados = {
        {"Sugestão de Venda", &TResultadoFormacaoPreco::SugestaoVenda},
        {"Custo Operacional", &TResultadoFormacaoPreco::CustoOperacional},
        {"Venda sem Lucro (PMZ)", &TResultadoFormacaoPreco::PrecoMinimo},
        {"Custo Total", &TResultadoFormacaoPreco::CustoTotal},
        {"PIS", &TResultadoFormacaoPreco::PIS},
        {"COFINS", &TResultadoFormacaoPreco::COFINS},
        {"Margem Real", &TResultadoFormacaoPreco::MargemReal},
        {"Custo mais impostos", &TResultadoFormacaoPreco::CustoMaisImpostos},
        {"ICMS", &TResultadoFormacaoPreco::ICMS}};
    for (int i = 0; i < resultados.size(); ++i) {
        auto* e = new QLineEdit(dadosPreco);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setObjectName(QStringLiteral("edResultado%1").arg(i));
        FResultados.insert(e, resultados[i].second);
        gp->addWidget(new QLabel(QString::fromUtf8(resultados[i].first), dadosPreco), 3 + i, 0);
        gp->addWidget(e, 3 + i, 1);
    }
    btBuscarInternet = new QPushButton(QStringLiteral("Buscar produto na Internet"), dadosPreco);
    btBuscarInternet->setObjectName(QStringLiteral("btBuscarInternet"));
    btBuscarInternet->setAutoDefault(false);
    gp->addWidget(btBuscarInternet, 3 + int(resultados.size()), 0, 1, 2);
    vp->addWidget(descontos);
    vp->addWidget(acrescimos);
    vp->addWidget(dadosPreco);
    pgProduto->addTab(preco, QString::fromUtf8("Precificação"));

    // "Imagem"
    tsImagem = new QWidget(pgProduto);
    auto* vi = new QVBoxLayout(tsImagem);
    auto* rolagem = new QScrollArea(tsImagem);
    rolagem->setAlignment(Qt::AlignCenter);
    lbImagem = new QLabel(rolagem);
    lbImagem->setObjectName(QStringLiteral("lbImagem"));
    lbImagem->setAlignment(Qt::AlignCenter);
    rolagem->setWidget(lbImagem);
    rolagem->setWidgetResizable(true);
    vi->addWidget(rolagem, 1);
    auto* hi = new QHBoxLayout;
    hi->addWidget(new QLabel(QStringLiteral("Zoom"), tsImagem));
    slZoom = new QSlider(Qt::Horizontal, tsImagem);
    slZoom->setObjectName(QStringLiteral("slZoom"));
    slZoom->setRange(10, 400);
    slZoom->setValue(100);
    hi->addWidget(slZoom, 1);
    auto* carregar = new QPushButton(QStringLiteral("Carregar..."), tsImagem);
    carregar->setObjectName(QStringLiteral("btCarregarImagem"));
    auto* colar = new QPushButton(QStringLiteral("Colar"), tsImagem);
    colar->setObjectName(QStringLiteral("btColarImagem"));
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), tsImagem);
    limpar->setObjectName(QStringLiteral("btLimparImagem"));
    for (QPushButton* b : {carregar, colar, limpar}) {
        b->setAutoDefault(false);
        hi->addWidget(b);
    }
    vi->addLayout(hi);
    pgProduto->addTab(tsImagem, QStringLiteral("Imagem"));
    connect(slZoom, &QSlider::valueChanged, this, [this] { MostrarImagem(); });
    connect(carregar, &QPushButton::clicked, this, [this] { CarregarImagemDeArquivo(); });
    connect(colar, &QPushButton::clicked, this, [this] {
        const QImage imagem = QGuiApplication::clipboard()->image();
        if (imagem.isNull())
            return;
        QByteArray png;
        QBuffer saida(&png);
        saida.open(QIODevice::WriteOnly);
        imagem.save(&saida, "PNG");
        DefinirImagem(png);
    });
    connect(limpar, &QPushButton::clicked, this, [this] { DefinirImagem({}); });

    connect(btMarcaBuscar, &QPushButton::clicked, this, [this] {
        auto* c = qobject_cast<QComboBox*>(Editor("PROD_IDMARCA"));
        if (c && c->isEnabled()) {
            c->setFocus();
            c->showPopup();
        }
    });
    connect(btMarcaEditar, &QPushButton::clicked, this, [this] {
        const int marca = FSessao ? FSessao->Valor("PROD_IDMARCA").toInt() : 0;
        if (marca >= 1 && SeletoresFichaProduto().AbrirMarca)
            SeletoresFichaProduto().AbrirMarca(this, marca);
    });
    connect(btMarcaAdicionar, &QPushButton::clicked, this, [this] {
        if (SeletoresFichaProduto().AbrirMarca)
            SeletoresFichaProduto().AbrirMarca(this, 0);
    });
    connect(btNCM, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.BuscarNCM)
            return IndisponivelFiscal(QStringLiteral("NCM"));
        const QString ncm = s.BuscarNCM().trimmed();
        if (!ncm.isEmpty())
            Digitar("PROD_CODNCM", ncm);
    });
    connect(btCEST, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarCEST)
            return IndisponivelFiscal(QStringLiteral("CEST"));
        QString cest;
        if (s.SelecionarCEST(this, cest))
            Digitar("PROD_CEST", Digitos(cest));
        if (auto* w = Editor("PROD_CEST"))
            w->setFocus();
    });
    connect(btTipoServico, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarTipoServico)
            return IndisponivelFiscal(QString::fromUtf8("Tipo de serviço"));
        int codigo = 0;
        if (s.SelecionarTipoServico(this, codigo))
            Digitar("PROD_IDTIPOSERVICO", codigo);
        if (auto* w = Editor("PROD_IDTIPOSERVICO"))
            w->setFocus();
    });
    connect(btClassificacao, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarClassificacao)
            return IndisponivelFiscal(QString::fromUtf8("Classificação Tributária"));
        QString codigo;
        if (s.SelecionarClassificacao(this, codigo))
            Digitar("CCLASSTRIB", codigo);
        if (auto* w = Editor("CCLASSTRIB"))
            w->setFocus();
    });
    connect(btConsultarGTIN, &QPushButton::clicked, this, [this] { ConsultarGTIN(); });
    connect(btBuscarInternet, &QPushButton::clicked, this, [this] { BuscarNaInternet(); });
    connect(btBuscarKit, &QPushButton::clicked, this,
            [this] { EscolherComponente(TDetalheProduto::dpKit); });
    connect(btBuscarInsumo, &QPushButton::clicked, this,
            [this] { EscolherComponente(TDetalheProduto::dpReceita); });
}

void TfrmProdutoCadastroAba::IndisponivelFiscal(const QString& Tela) {
    TMensagemControl::ShowInformacao(
        Tela, QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(Tela));
}

// ---- opening -------------------------------------------------------------------------------

void TfrmProdutoCadastroAba::Abrir(TSessaoProdutoFireDAC& Sessao, int Codigo, int CodigoOrigem) {
    FSessao = &Sessao;
    FRegras = std::make_unique<TRegrasFichaProduto>(Sessao);
    FPreparando = true;
    try {
        Sessao.PrepararFicha([&](platform::db::Connection& conexao) {
            CarregarSeletoresProduto(conexao, Codigo, Fontes());
            FDepartamentoFiltrado = -1;
            Sessao.ConfigurarProdutosComponentes(&Seletor("dsLocalProduto"));
            Sessao.Abrir(Codigo);
            if (CodigoOrigem > 0)
                Sessao.Clonar(CodigoOrigem);
        });
        if (CodigoOrigem >= 1) {
            FTitulo = QStringLiteral("Clonar produto");
            DefinirTitulo(FTitulo, false);
        } else if (Codigo != 0) {
            FTitulo = QStringLiteral("Editar produto");
            DefinirTitulo(FTitulo, true);
            lbCodigo->setText(QStringLiteral("%1").arg(Codigo, 6, 10, QLatin1Char('0')));
            lbCustoMedio->setText(TextoValorProduto(Sessao.CustoMedio(Codigo), false));
            FEstoqueAtual = Sessao.EstoqueAtual(Codigo, QDate::currentDate());
            lbEstoqueAtual->setText(
                TextoValorProduto(Currency::FromDoubleBankers(FEstoqueAtual), false));
        } else {
            FTitulo = QStringLiteral("Novo produto");
            DefinirTitulo(FTitulo, false);
        }
        CarregarEditores();
        FTitulo = FTitulo;
    } catch (...) {
        FPreparando = false;
        throw;
    }
    FPreparando = false;
    AplicarTributacao();
    AplicarEstado();
}

void TfrmProdutoCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    if (!FSessao)
        return;
    try {
        AtualizarSeletoresProduto(framework::kDefinicaoConexao, Fontes());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    for (const char* c : {"PROD_IDMARCA", "PROD_IDUNIDADE", "PROD_CFOP", "PROD_CFOP_DEVOLUCAO"}) {
        const QString coluna = QString::fromLatin1(c);
        if (auto* combo = qobject_cast<QComboBox*>(Editor(coluna))) {
            CarregarLista(combo, FVinculos.value(coluna));
            CarregarEditor(coluna);
        }
    }
}

// ---- editors <-> session -------------------------------------------------------------------

void TfrmProdutoCadastroAba::CarregarLista(QComboBox* Combo, const TVinculo& v) {
    if (v.Seletor.isEmpty())
        return;
    const QSignalBlocker bloqueio(Combo);
    platform::db::MemoryTable& t = Seletor(v.Seletor);
    Combo->clear();
    Combo->addItem(QString(), QVariant());
    const int fChave = t.FieldIndex(v.Chave);
    const int fExibicao = t.FieldIndex(v.Exibicao);
    const int fDepartamento = t.FieldIndex(QStringLiteral("SEC_IDDEPARTAMENTO"));
    for (int r = 0; fChave >= 0 && r < t.TotalRecordCount(); ++r) {
        // The sections of the department chosen only.
        if (v.Seletor == QLatin1String("dsLocalSecao") && fDepartamento >= 0 &&
            t.RecordValue(r, fDepartamento).toInt() != FDepartamentoFiltrado)
            continue;
        const QString chave = TextoValor(t.RecordValue(r, fChave));
        const QString exibicao = fExibicao >= 0 ? TextoValor(t.RecordValue(r, fExibicao)) : chave;
        Combo->addItem(exibicao == chave ? chave : chave + QStringLiteral(" - ") + exibicao, chave);
    }
}

void TfrmProdutoCadastroAba::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w || !FSessao)
        return;
    const TVinculo v = FVinculos.value(Coluna);
    const QVariant valor = FSessao->Valor(FAliases.value(Coluna, Coluna));
    const bool antes = FCarregandoGrade;
    FCarregandoGrade = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QString texto;
        if (v.Tipo == TTipo::Moeda)
            texto = valor.isNull() ? QString() : Moeda(valor).ToString(v.Decimais);
        else if (valor.typeId() == QMetaType::QDateTime)
            texto = valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        else
            texto = TextoValor(valor);
        const QSignalBlocker b(e);
        e->setText(texto);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const QSignalBlocker b(c);
        c->setChecked(TextoValor(valor) == v.Marcado);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker b(c);
        QString chave = TextoValor(valor);
        if (v.Tipo == TTipo::Lista && Coluna == QLatin1String("PROD_ICMS") && !valor.isNull())
            chave = Moeda(valor).RoundHalfAwayFromZero(2) == Moeda(valor) &&
                            Moeda(valor).Truncate(0) == Moeda(valor)
                        ? Moeda(valor).ToString(0)
                        : Moeda(valor).ToString(2);
        int i = c->findData(chave);
        if (i < 0 && c->isEditable()) {
            c->setEditText(chave);
        } else {
            c->setCurrentIndex(i < 0 ? 0 : i);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QSignalBlocker b(m);
        m->setPlainText(TextoValor(valor));
    }
    FCarregandoGrade = antes;
}

QVariant TfrmProdutoCadastroAba::ValorEditor(const QString& Coluna) const {
    QWidget* w = FEditores.value(Coluna);
    const TVinculo v = FVinculos.value(Coluna);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QString texto = e->text().trimmed();
        if (Coluna == QLatin1String("PROD_CEST"))
            texto = Digitos(texto);
        if (Coluna == QLatin1String("PROD_CODNCM") && Digitos(texto).isEmpty())
            texto.clear();
        if (texto.isEmpty())
            return {};
        if (v.Tipo == TTipo::Moeda)
            return QVariant::fromValue(
                platform::base::LerValorDigitado(texto).value_or(Currency()));
        if (v.Tipo == TTipo::Inteiro) {
            bool ok = false;
            const int n = texto.toInt(&ok);
            return ok ? QVariant(n) : QVariant(texto);
        }
        return texto;
    }
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? v.Marcado : v.Desmarcado;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QString chave = c->currentData().toString();
        if (c->isEditable() && c->currentText() != c->itemText(c->currentIndex()))
            chave = c->currentText().trimmed();
        else if (c->isEditable() && c->findData(chave) < 0)
            chave = c->currentText().trimmed();
        if (chave.isEmpty())
            return {};
        if (Coluna == QLatin1String("PROD_ICMS"))
            return QVariant::fromValue(Currency::Parse(chave).value_or(Currency()));
        if (Coluna.startsWith(QLatin1String("PROD_CFG_")) ||
            Coluna == QLatin1String("PROD_IDDEPARTAMENTO") ||
            Coluna == QLatin1String("PROD_IDSECAO") || Coluna == QLatin1String("PROD_IDMARCA") ||
            Coluna == QLatin1String("PROD_IDCSTA") || Coluna == QLatin1String("PROD_CFOP") ||
            Coluna == QLatin1String("PROD_CFOP_DEVOLUCAO"))
            return chave.toInt();
        return chave;
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QString texto = m->toPlainText();
        return texto.isEmpty() ? QVariant() : QVariant(texto.toUpper().left(300));
    }
    return {};
}

void TfrmProdutoCadastroAba::CarregarEditores() {
    if (!FSessao)
        return;
    const int departamento = FSessao->Valor("PROD_IDDEPARTAMENTO").toInt();
    if (departamento != FDepartamentoFiltrado || FDepartamentoFiltrado == -1) {
        FDepartamentoFiltrado = departamento;
    }
    for (auto it = FVinculos.cbegin(); it != FVinculos.cend(); ++it)
        if (auto* c = qobject_cast<QComboBox*>(FEditores.value(it.key())))
            CarregarLista(c, it.value());
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        CarregarEditor(it.key());
    for (int t = 0; t < kDetalhesProduto; ++t)
        if (FGrades.contains(t))
            CarregarGrade(TDetalheProduto(t));
    AtualizarMarca();
    AtualizarReceita();
    AtualizarConfiguracoes();
    AtualizarPrecificacao();
    MostrarImagem();
}

void TfrmProdutoCadastroAba::Digitar(const QString& Coluna, const QVariant& Valor) {
    if (!FSessao)
        return;
    const QVariant anterior = FSessao->Valor(Coluna);
    FSessao->DefinirValor(Coluna, Valor);
    CarregarEditor(Coluna);
    Alterado(Coluna, anterior);
}

void TfrmProdutoCadastroAba::EditorAlterado(const QString& Coluna) {
    if (FPreparando || FCarregandoGrade || !FSessao)
        return;
    const QVariant anterior = FSessao->Valor(Coluna);
    QVariant novo = ValorEditor(Coluna);
    if (Iguais(anterior, novo) && Coluna != QLatin1String("PROD_DESCRICAO"))
        return;
    try {
        if (Coluna == QLatin1String("PROD_DESCRICAO")) {
            const QString texto = novo.toString().trimmed();
            if (Iguais(anterior, texto)) {
                CarregarEditor(Coluna);
                return;
            }
            if (!novo.isNull()) {
                const TValidacaoDescricao d = FRegras->ValidarDescricao(texto);
                using R = TValidacaoDescricao::TResultado;
                if (d.Resultado == R::Recusada ||
                    (d.Resultado == R::Perguntar &&
                     TMensagemControl::ShowCaixa(d.Mensagem, kTituloDescricao,
                                                 framework::MB_YESNO | framework::MB_ICONQUESTION |
                                                     framework::MB_DEFBUTTON2) !=
                         framework::mrYes)) {
                    if (d.Resultado == R::Recusada)
                        TMensagemControl::ShowErro(d.Mensagem);
                    CarregarEditor(Coluna);
                    return;
                }
                novo = texto;
            }
        } else if (Coluna == QLatin1String("PROD_IPPT") && novo.toString() == QLatin1String("P")) {
            const QString erro = FRegras->ValidarProducaoPropria();
            if (!erro.isEmpty()) {
                CarregarEditor(Coluna);
                TMensagemControl::ShowErro(erro);
                return;
            }
        } else if (Coluna == QLatin1String("PROD_IDTIPOSERVICO")) {
            const QString erro = FRegras->ValidarTipoServico(novo.toString());
            if (!erro.isEmpty()) {
                CarregarEditor(Coluna);
                TMensagemControl::ShowErro(erro);
                return;
            }
        }
        FSessao->DefinirValor(Coluna, novo);
        if (Coluna == QLatin1String("PROD_TIPOITEM"))
            FRegras->TipoItemValidado(novo.toString());
        Alterado(Coluna, anterior);
    } catch (const std::exception& e) {
        CarregarEditor(Coluna);
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmProdutoCadastroAba::Alterado(const QString& Coluna, const QVariant& Anterior) {
    Q_UNUSED(Anterior);
    if (FPreparando)
        return;
    if (Coluna == QLatin1String("PROD_DESCRICAO"))
        FRegras->DescricaoAlterada();
    else if (Coluna == QLatin1String("PROD_BALANCA"))
        FRegras->BalancaAlterada(true);
    else if (Coluna == QLatin1String("PROD_ICMS"))
        FRegras->ICMSAlterado(true);
    else if (Coluna == QLatin1String("PROD_CODANP"))
        FRegras->ANPAlterado(true);
    if (Coluna == QLatin1String("PROD_IDSITTRIBUTARIA") || Coluna == QLatin1String("PROD_CFOP") ||
        Coluna == QLatin1String("PROD_CFOP_DEVOLUCAO")) {
        const TEstadoTributacao e = FRegras->SituacaoAlterada(true);
        Editor("PROD_IDTIPOSERVICO")->setEnabled(e.TipoServicoHabilitado);
        btTipoServico->setEnabled(e.TipoServicoHabilitado);
        Editor("PROD_CODNCM")->setEnabled(e.NCMHabilitado);
        btNCM->setEnabled(e.NCMHabilitado);
        Editor("PROD_CFOP")->setEnabled(e.CFOPHabilitado);
        Editor("PROD_ICMS")->setEnabled(e.ICMSHabilitado);
    }
    if (Coluna == QLatin1String("PROD_IDDEPARTAMENTO")) {
        FDepartamentoFiltrado = FSessao->Valor("PROD_IDDEPARTAMENTO").toInt();
        if (auto* c = qobject_cast<QComboBox*>(Editor("PROD_IDSECAO")))
            CarregarLista(c, FVinculos.value(QStringLiteral("PROD_IDSECAO")));
    }
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        CarregarEditor(it.key());
    AplicarEstado();
    AtualizarMarca();
}

void TfrmProdutoCadastroAba::AplicarTributacao() {
    if (!FSessao)
        return;
    try {
        const TEstadoTributacao e = FRegras->SituacaoAlterada(false);
        Editor("PROD_IDTIPOSERVICO")->setEnabled(e.TipoServicoHabilitado);
        btTipoServico->setEnabled(e.TipoServicoHabilitado);
        Editor("PROD_CODNCM")->setEnabled(e.NCMHabilitado);
        btNCM->setEnabled(e.NCMHabilitado);
        Editor("PROD_CFOP")->setEnabled(e.CFOPHabilitado);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmProdutoCadastroAba::AplicarEstado() {
    if (!FSessao)
        return;
    const TEstadoFichaProduto e = FRegras->Estado();
    const auto mostrar = [](QTabWidget* abas, QWidget* pagina, bool visivel) {
        abas->setTabVisible(abas->indexOf(pagina), visivel);
    };
    mostrar(pgReceitas, tsDesmembramento, e.Desmembramento);
    mostrar(pgReceitas, tsReceitaProducao, e.ReceitaProducao);
    mostrar(pgProduto, tsReceitas, e.Receitas);
    mostrar(pgProduto, tsKit, e.Kit);
    mostrar(pgProduto, tsBalanca, e.Balanca);
    lbValorCompra->setText(e.RotuloValorCompra);
    Editor("PROD_VLRUNITARIO")->setEnabled(e.PrecoVendaHabilitado);
    Editor("PROD_PESADO")->setEnabled(e.FracionadaHabilitada);
    for (auto it = FVinculos.begin(); it != FVinculos.end(); ++it) {
        const QString coluna = FAliases.value(it.key(), it.key());
        if (coluna != QLatin1String("PROD_VLRCOMPRA") &&
            coluna != QLatin1String("PROD_VLRUNITARIO"))
            continue;
        it.value().Decimais = e.DecimaisValores;
        CarregarEditor(it.key());
    }
    AtualizarConfiguracoes();
    AtualizarPrecificacao();
}

void TfrmProdutoCadastroAba::AtualizarConfiguracoes() {
    if (!FSessao)
        return;
    for (const TConfiguracaoFiscal& c : FConfiguracoes) {
        platform::db::MemoryTable& t = Seletor(c.Seletor);
        const int fId = t.FieldIndex(QStringLiteral("ID"));
        const int codigo = FSessao->Valor(c.Coluna).toInt();
        int linha = -1;
        for (int r = 0; fId >= 0 && r < t.TotalRecordCount(); ++r)
            if (!t.RecordValue(r, fId).isNull() && t.RecordValue(r, fId).toInt() == codigo)
                linha = r;
        const auto valor = [&](const char* campo) {
            const int f = t.FieldIndex(QString::fromLatin1(campo));
            return linha < 0 || f < 0 ? QVariant() : t.RecordValue(linha, f);
        };
        const auto percentual = [](const QVariant& v) {
            return v.isNull() ? QString()
                              : TextoValorProduto(Moeda(v), false) + QStringLiteral(" %");
        };
        c.CST->setText(TextoValor(valor("CST")));
        c.Aliquota->setText(percentual(valor("PC_ALIQUOTA")));
        c.Base->setText(percentual(valor("PC_BC")));
        if (c.Natureza) {
            const QString codigoNatureza = TextoValor(valor("NATUREZA_CODIGO"));
            const QString descricao = TextoValor(valor("NATUREZA_DESCRICAO"));
            c.Natureza->setText(codigoNatureza.isEmpty() || descricao.isEmpty()
                                    ? codigoNatureza + descricao
                                    : codigoNatureza + QStringLiteral(" - ") + descricao);
            c.Natureza->setCursorPosition(0);
        }
    }
}

void TfrmProdutoCadastroAba::AtualizarPrecificacao() {
    if (!FSessao)
        return;
    TResultadoFormacaoPreco r;
    try {
        r = FSessao->FormacaoPreco();
    } catch (const std::overflow_error&) {
        // Figures too large to compute are left blank.
        for (auto it = FResultados.cbegin(); it != FResultados.cend(); ++it)
            it.key()->clear();
        return;
    }
    for (auto it = FResultados.cbegin(); it != FResultados.cend(); ++it)
        it.key()->setText(TextoValorProduto(r.*(it.value()), false));
}

void TfrmProdutoCadastroAba::AtualizarMarca() {
    framework::TPermissoesCadastroSimples p;
    bool exportar = false;
    const bool acesso = framework::PermissoesMenuUsuario(kMenuMarcas, p, exportar);
    const int marca = FSessao ? FSessao->Valor("PROD_IDMARCA").toInt() : 0;
    btMarcaEditar->setEnabled(acesso && p.Contem(framework::TAcaoCadastroSimples::csEditar) &&
                              marca > 0);
    btMarcaAdicionar->setEnabled(acesso && p.Contem(framework::TAcaoCadastroSimples::csIncluir));
}

void TfrmProdutoCadastroAba::AtualizarReceita() {
    if (!FSessao)
        return;
    const Currency total = FRegras->TotalReceita();
    lbTotalReceita->setText(QStringLiteral("Total: ") + TextoValorProduto(total, false));
    if (!FPreparando && FRegras->AplicarTotalReceita(!FSessao->EmInclusao()))
        CarregarEditor(QStringLiteral("PROD_VLRCOMPRA"));
}

// ---- detail grids --------------------------------------------------------------------------

int TfrmProdutoCadastroAba::LinhaSessao(TDetalheProduto Tipo, int LinhaGrade) const {
    return FLinhasGrade.value(int(Tipo)).value(LinhaGrade, -1);
}

void TfrmProdutoCadastroAba::CarregarGrade(TDetalheProduto Tipo) {
    QTableWidget* g = FGrades.value(int(Tipo));
    if (!g || !FSessao)
        return;
    const bool antes = FCarregandoGrade;
    FCarregandoGrade = true;
    platform::db::CachedTable& t = FSessao->ObterDetalhe(Tipo);
    const auto colunas = FColunasGrade.value(int(Tipo));
    QVector<int> linhas;
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.State(r) != RowState::Deleted)
            linhas.append(r);
    const int atual = g->currentRow();
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        TComponenteProduto componente;
        bool calculado = false;
        for (int c = 0; c < colunas.size(); ++c) {
            const QString campo = colunas[c].first;
            QString texto;
            if (campo.startsWith(QLatin1Char('#'))) {
                if (!calculado) {
                    componente = FSessao->Componente(Tipo, linhas[i]);
                    calculado = true;
                }
                texto = TextoCalculado(Tipo, linhas[i], campo, componente);
            } else if (campo == QLatin1String("QT_ESTOQUE"))
                texto = TextoValorProduto(
                    Currency::FromDoubleBankers(FSessao->EstoqueGrade(linhas[i])), false);
            else if (ColunaNumerica(campo) && !t.Value(linhas[i], campo).isNull())
                texto = Moeda(t.Value(linhas[i], campo)).ToString(4);
            else
                texto = TextoValor(t.Value(linhas[i], campo));
            auto* item = new QTableWidgetItem(texto);
            if (campo == QLatin1String("QT_ESTOQUE") || campo.startsWith(QLatin1Char('#')))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (campo == QLatin1String("#VALOR") || campo == QLatin1String("#TOTAL"))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(i, c, item);
        }
    }
    if (atual >= 0 && atual < g->rowCount())
        g->setCurrentCell(atual, qMax(0, g->currentColumn()));
    FLinhasGrade.insert(int(Tipo), linhas);
    FCarregandoGrade = antes;
    if (Tipo == TDetalheProduto::dpReceita)
        AtualizarReceita();
    else if (Tipo == TDetalheProduto::dpKit)
        lbTotalKit->setText(QStringLiteral("Total: ") +
                            TextoValorProduto(TotalComponentes(Tipo), false));
    else if (Tipo == TDetalheProduto::dpDesmembramento)
        lbTotalDesmembramento->setText(QStringLiteral("Total: ") +
                                       TextoValorProduto(TotalComponentes(Tipo), false));
}

QString TfrmProdutoCadastroAba::TextoCalculado(TDetalheProduto Tipo, int Linha,
                                               const QString& Campo,
                                               const TComponenteProduto& Componente) {
    if (!Componente.Encontrado)
        return {};
    if (Campo == QLatin1String("#UNIDADE"))
        return Componente.Unidade.trimmed();
    if (Campo == QLatin1String("#VALOR"))
        return TextoValorProduto(Componente.Valor, false);
    if (Campo == QLatin1String("#TOTAL"))
        return TextoValorProduto(Componente.Total.RoundHalfAwayFromZero(2), false);
    // The description from the list the column chooses from: the recipe inputs, the split
    // members or the kit's components.
    const QVariant codigo = FSessao->ObterDetalhe(Tipo).Value(
        Linha, Tipo == TDetalheProduto::dpKit ? QStringLiteral("ID_PRODUTO_KIT")
                                              : QStringLiteral("ID_PRODUTO"));
    const QString lista =
        Tipo == TDetalheProduto::dpReceita ? QStringLiteral("dsLocalProdutoProducaoTerceiro")
        : Tipo == TDetalheProduto::dpDesmembramento ? QStringLiteral("dsLocalProdutoMembro")
                                                    : QStringLiteral("dsLocalProduto");
    for (const QString& nome : {lista, QStringLiteral("dsLocalProduto")}) {
        platform::db::MemoryTable& t = Seletor(nome);
        const int fCodigo = t.FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
        const int fDescricao = t.FieldIndex(QStringLiteral("PROD_DESCRICAO"));
        for (int r = 0; fCodigo >= 0 && fDescricao >= 0 && r < t.TotalRecordCount(); ++r)
            if (t.RecordValue(r, fCodigo).toInt() == codigo.toInt())
                return TextoValor(t.RecordValue(r, fDescricao));
    }
    return {};
}

Currency TfrmProdutoCadastroAba::TotalComponentes(TDetalheProduto Tipo) {
    if (Tipo == TDetalheProduto::dpReceita)
        return FRegras->TotalReceita();
    Currency total;
    platform::db::CachedTable& t = FSessao->ObterDetalhe(Tipo);
    for (int r = 0; r < t.RowCount(); ++r) {
        if (t.State(r) == RowState::Deleted)
            continue;
        const TComponenteProduto c = FSessao->Componente(Tipo, r);
        if (c.Encontrado)
            total = total + c.Total;
    }
    return total.RoundHalfAwayFromZero(2);
}

// ---- picture --------------------------------------------------------------------------------

QLineEdit* TfrmProdutoCadastroAba::Resultado(int Indice) const {
    return findChild<QLineEdit*>(QStringLiteral("edResultado%1").arg(Indice));
}

QByteArray TfrmProdutoCadastroAba::Imagem() const {
    if (!FSessao)
        return {};
    platform::db::CachedTable& t = FSessao->ObterDetalhe(TDetalheProduto::dpFoto);
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.State(r) != RowState::Deleted)
            return t.Value(r, QStringLiteral("IMAGEM")).toByteArray();
    return {};
}

void TfrmProdutoCadastroAba::DefinirImagem(const QByteArray& Bytes) {
    if (!FSessao)
        return;
    try {
        if (!Bytes.isEmpty() && QImage::fromData(Bytes).isNull())
            throw platform::db::DbError(kImagemInvalida);
        platform::db::CachedTable& t = FSessao->ObterDetalhe(TDetalheProduto::dpFoto);
        int linha = -1;
        for (int r = 0; r < t.RowCount() && linha < 0; ++r)
            if (t.State(r) != RowState::Deleted)
                linha = r;
        if (Bytes.isEmpty()) {
            if (linha >= 0)
                FSessao->ExcluirLinha(TDetalheProduto::dpFoto, linha);
        } else {
            if (linha < 0)
                linha = FSessao->NovaLinha(TDetalheProduto::dpFoto);
            FSessao->DefinirValorDetalhe(TDetalheProduto::dpFoto, linha, QStringLiteral("IMAGEM"),
                                         Bytes);
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    MostrarImagem();
}

void TfrmProdutoCadastroAba::CarregarImagemDeArquivo() {
    const QString arquivo =
        QFileDialog::getOpenFileName(this, QStringLiteral("Imagem da mercadoria"), QString(),
                                     QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível ler o arquivo %1.").arg(arquivo));
        return;
    }
    DefinirImagem(f.readAll());
}

void TfrmProdutoCadastroAba::MostrarImagem() {
    const QByteArray bytes = Imagem();
    QPixmap figura;
    if (!bytes.isEmpty())
        figura.loadFromData(bytes);
    if (figura.isNull()) {
        lbImagem->setPixmap({});
        lbImagem->setText(kLegendaSemImagem);
        return;
    }
    // Fitted to the page, keeping the proportions, then zoomed.
    const QSize area =
        lbImagem->parentWidget() ? lbImagem->parentWidget()->size() : QSize(400, 300);
    QSize alvo = figura.size().scaled(area.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    alvo = alvo * (slZoom->value() / 100.0);
    lbImagem->setText(QString());
    lbImagem->setPixmap(
        figura.scaled(alvo.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmProdutoCadastroAba::EntrarGrade(TDetalheProduto Tipo) {
    if (!FSessao || FPreparando)
        return;
    if (Tipo == TDetalheProduto::dpGrade)
        return;
    if (!FLinhasGrade.value(int(Tipo)).isEmpty())
        return;
    try {
        FSessao->NovaLinha(Tipo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    CarregarGrade(Tipo);
    if (QTableWidget* g = FGrades.value(int(Tipo)))
        g->setCurrentCell(0, 0);
}

bool TfrmProdutoCadastroAba::AlterarCelula(TDetalheProduto Tipo, int Linha, const QString& Campo,
                                           const QVariant& Valor) {
    const int r = LinhaSessao(Tipo, Linha);
    if (r < 0 || !FSessao)
        return false;
    try {
        if (Tipo == TDetalheProduto::dpGrade && Campo == QLatin1String("COR")) {
            // Only the first variation needs the product's stock at zero.
            platform::db::CachedTable& t = FSessao->ObterDetalhe(Tipo);
            int outras = 0;
            for (int i = 0; i < t.RowCount(); ++i)
                if (t.State(i) != RowState::Deleted && (i != r || t.State(r) != RowState::Inserted))
                    ++outras;
            const QString erro = outras == 0 && FEstoqueAtual != 0 ? kGradeComEstoque : QString();
            if (!erro.isEmpty()) {
                TMensagemControl::ShowErro(erro);
                return false;
            }
        }
        FSessao->DefinirValorDetalhe(Tipo, r, Campo, Valor);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    if (Tipo == TDetalheProduto::dpKit || Tipo == TDetalheProduto::dpReceita ||
        Tipo == TDetalheProduto::dpDesmembramento)
        QMetaObject::invokeMethod(
            this, [this, Tipo] { CarregarGrade(Tipo); }, Qt::QueuedConnection);
    if (Tipo == TDetalheProduto::dpReceita)
        AtualizarReceita();
    return true;
}

void TfrmProdutoCadastroAba::RemoverLinha(TDetalheProduto Tipo) {
    QTableWidget* g = FGrades.value(int(Tipo));
    const int r = g ? LinhaSessao(Tipo, g->currentRow()) : -1;
    if (r < 0 || !FSessao)
        return;
    QString pergunta = QString::fromUtf8("Deseja remover o item selecionado?");
    QString titulo = QStringLiteral("Remover");
    switch (Tipo) {
        case TDetalheProduto::dpCodigoBarras:
            pergunta = QStringLiteral("Deseja realmente excluir o EAN selecionado?");
            titulo = QStringLiteral("Excluir");
            break;
        case TDetalheProduto::dpCodigoFornecedor:
        case TDetalheProduto::dpReferencia:
            pergunta = QString::fromUtf8("Deseja realmente excluir o Código selecionado?");
            titulo = QStringLiteral("Excluir");
            break;
        case TDetalheProduto::dpGrade: {
            const QString erro = FRegras->ValidarRemocaoGrade(r);
            if (!erro.isEmpty()) {
                TMensagemControl::ShowErro(erro);
                return;
            }
            break;
        }
        default:
            break;
    }
    if (TMensagemControl::ShowCaixa(pergunta, titulo,
                                    framework::MB_YESNO | framework::MB_ICONQUESTION |
                                        framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FSessao->ExcluirLinha(Tipo, r);
    CarregarGrade(Tipo);
}

void TfrmProdutoCadastroAba::EscolherComponente(TDetalheProduto Tipo) {
    if (!FSessao)
        return;
    const bool terceiros = Tipo == TDetalheProduto::dpReceita;
    try {
        int codigo = 0;
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarComponente || !s.SelecionarComponente(this, terceiros, codigo) ||
            codigo <= 0)
            return;
        if (!IncluirComponenteProduto(framework::kDefinicaoConexao, codigo,
                                      Seletor("dsLocalProduto"), terceiros,
                                      Seletor("dsLocalProdutoProducaoTerceiro"))) {
            TMensagemControl::ShowAviso(QStringLiteral("Produto"), kComponenteIndisponivel);
            return;
        }
        QTableWidget* g = FGrades.value(int(Tipo));
        int r = g ? LinhaSessao(Tipo, g->currentRow()) : -1;
        if (r < 0)
            r = FSessao->NovaLinha(Tipo);
        FSessao->DefinirValorDetalhe(
            Tipo, r, terceiros ? QStringLiteral("ID_PRODUTO") : QStringLiteral("ID_PRODUTO_KIT"),
            codigo);
        CarregarGrade(Tipo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmProdutoCadastroAba::ConsultarGTIN() {
    if (!FSessao)
        return;
    QTableWidget* g = FGrades.value(int(TDetalheProduto::dpCodigoBarras));
    const int r = g ? LinhaSessao(TDetalheProduto::dpCodigoBarras, g->currentRow()) : -1;
    if (r < 0)
        return;
    const QString gtin = TextoValor(FSessao->ObterDetalhe(TDetalheProduto::dpCodigoBarras)
                                        .Value(r, QStringLiteral("EAN_CODEAN")));
    static TModuloGTINProduto padrao(framework::kDefinicaoConexao);
    IModuloGTIN* modulo = ModuloGTIN() ? ModuloGTIN() : &padrao;
    const TResultadoConsultaGTIN resultado =
        ConsultarGTINProduto(*modulo, gtin, TextoValor(FSessao->Valor("PROD_CODNCM")),
                             TextoValor(FSessao->Valor("PROD_CEST")));
    if (!resultado.Texto.isEmpty())
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), resultado.Texto);
    if (!resultado.Erro.isEmpty()) {
        ExibirMensagem(resultado.Erro);
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                         MensagemErroConsultaGTIN(resultado.Erro));
        return;
    }
    if (resultado.Validou) {
        FRegras->MarcarGTINValidado();
    }
}

QString TfrmProdutoCadastroAba::EnderecoBuscaInternet() const {
    const QString base =
        framework::ConfigINI()
            .ReadString(QStringLiteral("PRODUTO"), QStringLiteral("EnderecoBuscaInternet"),
                        kBuscaInternetPadrao)
            .trimmed();
    QUrl url(base);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    QUrlQuery consulta(url);
    const QString descricao = FSessao ? TextoValor(FSessao->Valor("PROD_DESCRICAO")) : QString();
    consulta.addQueryItem(QStringLiteral("q"),
                          QString::fromLatin1(QUrl::toPercentEncoding(descricao)));
    url.setQuery(consulta.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

void TfrmProdutoCadastroAba::BuscarNaInternet() {
    const QString endereco = EnderecoBuscaInternet();
    try {
        if (endereco.isEmpty())
            throw platform::db::DbError(QString::fromUtf8(
                "O endereço de busca na Internet do config.ini deve começar por http ou https."));
        framework::AbrirEnderecoWeb(endereco);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

bool TfrmProdutoCadastroAba::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::FocusIn) {
        for (auto it = FGrades.cbegin(); it != FGrades.cend(); ++it)
            if (it.value() == Objeto)
                EntrarGrade(TDetalheProduto(it.key()));
    } else if (Evento->type() == QEvent::FocusOut) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(Objeto))
            EditorAlterado(m->objectName());
    } else if (Evento->type() == QEvent::KeyPress) {
        // Insert adds a row to a detail grid.
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        for (auto it = FGrades.cbegin(); it != FGrades.cend(); ++it) {
            if (it.value() == Objeto && tecla->key() == Qt::Key_Insert && FSessao) {
                try {
                    FSessao->NovaLinha(TDetalheProduto(it.key()));
                } catch (const std::exception& e) {
                    TMensagemControl::ShowErro(platform::db::ErrorText(e));
                    return true;
                }
                CarregarGrade(TDetalheProduto(it.key()));
                it.value()->setCurrentCell(it.value()->rowCount() - 1, 0);
                return true;
            }
        }
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

}  // namespace products
