// The manifest edit tab's layout: its pages and groups, their fields in labelled rows, the
// grids of the child rows with their buttons, and the trailer and toll sub-editors.
#include "platform/ui/combo_colunas.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_lista_editor.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace transport {

using G = TGrupoEdicaoMDFe;

namespace {

QLineEdit* Texto(QWidget* pai, const QString& nome, int tamanho = 0) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

QComboBox* Lista(QWidget* pai, const QString& nome, const QStringList& itens,
                 const QList<QVariant>& dados = {}) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    for (int i = 0; i < itens.size(); ++i)
        c->addItem(itens.at(i), i < dados.size() ? dados.at(i) : QVariant(i));
    c->setCurrentIndex(-1);
    return c;
}

QRadioButton* Opcao(QWidget* pai, const QString& texto, const QString& nome) {
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    return r;
}

QGroupBox* Grupo(QWidget* pai, const QString& titulo, const QString& nome) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    return g;
}

// A row of labelled fields.
QHBoxLayout* Linha(QBoxLayout* corpo) {
    auto* l = new QHBoxLayout;
    corpo->addLayout(l);
    return l;
}

}  // namespace

// ---- trailer editor ----

TfrmMDFeReboqueCadastro::TfrmMDFeReboqueCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmMDFeReboqueCadastro"));
    setWindowTitle(QStringLiteral("Reboque"));
    DefinirTitulo(QStringLiteral("Reboque"), false);
    btConfirma->setToolTip(QStringLiteral("Salvar (F12)"));
    auto* corpo = new QVBoxLayout(tbsDados);
    edINTT = Texto(tbsDados, QStringLiteral("edINTT"), 10);
    edPlaca = Texto(tbsDados, QStringLiteral("edPlaca"), 10);
    edCapacidadeKG = Texto(tbsDados, QStringLiteral("edCapacidadeKG"));
    edTara = Texto(tbsDados, QStringLiteral("edTara"));
    edCapacidadeM3 = Texto(tbsDados, QStringLiteral("edCapacidadeM3"));
    edRenavam = Texto(tbsDados, QStringLiteral("edRenavam"), 15);
    cbTipoCarroceria = Lista(tbsDados, QStringLiteral("cbTipoCarroceria"),
                             {QString::fromUtf8("Não Aplicável"), QStringLiteral("Aberta"),
                              QString::fromUtf8("Fechada/Baú"), QStringLiteral("Granelera"),
                              QString::fromUtf8("Porta-contêiner"), QStringLiteral("Sider")});
    cbUF = Lista(tbsDados, QStringLiteral("cbUF"), {});
    auto* l1 = Linha(corpo);
    CampoRotulado(l1, QString::fromUtf8("Código Interno do Veículo"), edINTT, 1);
    CampoRotulado(l1, QStringLiteral("Placa*"), edPlaca, 1);
    CampoRotulado(l1, QStringLiteral("Capacidade(KG)*"), edCapacidadeKG, 1);
    CampoRotulado(l1, QStringLiteral("Tara(KG)*"), edTara, 1);
    auto* l2 = Linha(corpo);
    CampoRotulado(l2, QStringLiteral("Capacidade(M3)"), edCapacidadeM3, 1);
    CampoRotulado(l2, QStringLiteral("RENAVAM"), edRenavam, 1);
    CampoRotulado(l2, QStringLiteral("Tipo de Carroceria*"), cbTipoCarroceria, 1);
    CampoRotulado(l2, QString::fromUtf8("UF de licenciamento do Veículo"), cbUF, 1);
    corpo->addStretch(1);
}

// ---- toll editor ----

TfrmMDFeValePedagioCadastro::TfrmMDFeValePedagioCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmMDFeValePedagioCadastro"));
    const QString titulo = QString::fromUtf8("Vale-pedágio");
    setWindowTitle(titulo);
    DefinirTitulo(titulo, false);
    btConfirma->setToolTip(QStringLiteral("Salvar (F12)"));
    auto* corpo = new QVBoxLayout(tbsDados);
    edFornecedor = Texto(tbsDados, QStringLiteral("edFornecedor"));
    edFornecedor->setInputMask(MascaraDocumentoMDFe(false));
    edPagador = Texto(tbsDados, QStringLiteral("edPagador"), 18);
    edComprovante = Texto(tbsDados, QStringLiteral("edComprovante"), 20);
    edValor = new QDoubleSpinBox(tbsDados);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->setDecimals(2);
    edValor->setRange(-999999999.99, 999999999.99);
    edValor->setPrefix(QStringLiteral("R$ "));
    auto* l1 = Linha(corpo);
    CampoRotulado(l1, QStringLiteral("CNPJ do fornecedor *"), edFornecedor, 1);
    CampoRotulado(l1, QString::fromUtf8("CPF ou CNPJ do responsável pelo pagamento"), edPagador, 1);
    auto* l2 = Linha(corpo);
    CampoRotulado(l2, QString::fromUtf8("Número do comprovante *"), edComprovante, 1);
    CampoRotulado(l2, QStringLiteral("Valor *"), edValor, 1);
    corpo->addStretch(1);
}

// ---- the edit tab ----

QPushButton* TfrmMDFeCadastro::Botao(QWidget* pai, const QString& texto, const QString& nome,
                                     void (TfrmMDFeCadastro::*comando)()) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this,
            [this, comando] { Executar([&] { (this->*comando)(); }); });
    return b;
}

platform::ui::TGradeDados* TfrmMDFeCadastro::Grade(
    TGrupoEdicaoMDFe Grupo, QWidget* pai, const QString& nome,
    const QList<std::tuple<QString, QString, int>>& colunas) {
    platform::db::MemoryTable& t = FGrades[static_cast<int>(Grupo)];
    for (const auto& [campo, titulo, largura] : colunas)
        t.AddField(platform::db::MakeField(campo, platform::db::FieldType::VarChar));
    t.Open();
    auto* g = GradeSimples(t, pai, nome, colunas);
    g->setMinimumHeight(90);
    FGradeDe[static_cast<int>(Grupo)] = g;
    connect(g, &platform::ui::TGradeDados::registroFocado, this,
            [this](int, int) { AtualizarBotoes(); });
    return g;
}

void TfrmMDFeCadastro::CriarPrincipal() {
    tbsPrincipal = new QWidget(pgMDFe);
    tbsPrincipal->setObjectName(QStringLiteral("tbsPrincipal"));
    pgMDFe->addTab(tbsPrincipal, QStringLiteral("Principal"));
    auto* corpo = new QVBoxLayout(tbsPrincipal);

    QGroupBox* dados = Grupo(tbsPrincipal, QStringLiteral("Dados Principais"),
                             QStringLiteral("grpDadosPrincipais"));
    auto* ld = new QVBoxLayout(dados);
    edModelo = Texto(dados, QStringLiteral("edModelo"));
    edModelo->setText(QStringLiteral("58"));
    edModelo->setReadOnly(true);
    cbTipoEmitente = Lista(dados, QStringLiteral("cbTipoEmitente"),
                           {QString::fromUtf8("0 - Prestador de serviços de transporte"),
                            QString::fromUtf8("1 - Não prestador de serviços de transporte")});
    cbTipoTransportador = Lista(dados, QStringLiteral("cbTipoTransportador"),
                                {QString(), QStringLiteral("0 - ETC"), QStringLiteral("1 - TAC"),
                                 QStringLiteral("2 - CTC")},
                                {QVariant(), 0, 1, 2});
    cbModalidade =
        Lista(dados, QStringLiteral("cbModalidade"), {QString::fromUtf8("0 - Rodoviário")});
    cbFormaEmissao = Lista(dados, QStringLiteral("cbFormaEmissao"), {QStringLiteral("0 - Normal")});
    edSerie = Texto(dados, QStringLiteral("edSerie"));
    edSerie->setReadOnly(true);
    edNumero = Texto(dados, QStringLiteral("edNumero"));
    // The number is given by the first save; it is never typed.
    edNumero->setReadOnly(true);
    edEmissao = new platform::ui::TEditorDataHora(dados);
    edEmissao->setObjectName(QStringLiteral("edEmissao"));
    edInicioViagem = new platform::ui::TEditorDataHora(dados);
    edInicioViagem->setObjectName(QStringLiteral("edInicioViagem"));
    auto* d1 = Linha(ld);
    CampoRotulado(d1, QStringLiteral("Modelo*"), edModelo);
    CampoRotulado(d1, QStringLiteral("Tipo Emitente"), cbTipoEmitente, 2);
    CampoRotulado(d1, QStringLiteral("Tipo Transportador"), cbTipoTransportador, 1);
    CampoRotulado(d1, QStringLiteral("Modalidade*"), cbModalidade, 1);
    CampoRotulado(d1, QString::fromUtf8("Forma de Emissão"), cbFormaEmissao, 1);
    auto* d2 = Linha(ld);
    CampoRotulado(d2, QString::fromUtf8("Série*"), edSerie);
    CampoRotulado(d2, QString::fromUtf8("Número*"), edNumero);
    CampoRotulado(d2, QString::fromUtf8("Data e Hora de emissão *"), edEmissao, 1);
    CampoRotulado(d2, QString::fromUtf8("Data e Hora de Início de Viagem"), edInicioViagem, 1);
    corpo->addWidget(dados);

    auto* meio = new QHBoxLayout;
    corpo->addLayout(meio, 1);
    QGroupBox* carga = Grupo(tbsPrincipal, QStringLiteral("Local de Carregamento"),
                             QStringLiteral("grpLocalCarregamento"));
    auto* lc = new QVBoxLayout(carga);
    edUFCarregamento = Texto(carga, QStringLiteral("edUFCarregamento"), 2);
    edUFCarregamento->setEnabled(false);
    cbMunicipioCarregamento = new platform::ui::TComboColunas(carga);
    cbMunicipioCarregamento->setObjectName(QStringLiteral("cbMunicipioCarregamento"));
    cbMunicipioCarregamento->DefinirColunas({QString::fromUtf8("Município")});
    platform::ui::CompletarSemAcentos(*cbMunicipioCarregamento);
    btIncluirCarregamento =
        Botao(carga, QStringLiteral("Incluir"), QStringLiteral("btIncluirCarregamento"),
              &TfrmMDFeCadastro::IncluirCarregamento);
    btExcluirCarregamento = new QPushButton(QStringLiteral("Excluir"), carga);
    btExcluirCarregamento->setObjectName(QStringLiteral("btExcluirCarregamento"));
    connect(btExcluirCarregamento, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdCarregamento); }); });
    auto* c1 = Linha(lc);
    CampoRotulado(c1, QStringLiteral("UF *"), edUFCarregamento);
    CampoRotulado(c1, QString::fromUtf8("* Município"), cbMunicipioCarregamento, 1);
    c1->addWidget(btIncluirCarregamento, 0, Qt::AlignBottom);
    c1->addWidget(btExcluirCarregamento, 0, Qt::AlignBottom);
    grdCarregamento =
        Grade(G::mdCarregamento, carga, QStringLiteral("grdCarregamento"),
              {{"lookCidade", QString::fromUtf8("Município"), 260}, {"ID_UF", "UF", 50}});
    lc->addWidget(grdCarregamento, 1);
    meio->addWidget(carga, 3);

    QGroupBox* percurso =
        Grupo(tbsPrincipal, QString::fromUtf8("UF´s do Percurso"), QStringLiteral("grpPercurso"));
    auto* lp = new QVBoxLayout(percurso);
    cbUFPercurso = Lista(percurso, QStringLiteral("cbUFPercurso"), {});
    btIncluirPercurso =
        Botao(percurso, QStringLiteral("Incluir"), QStringLiteral("btIncluirPercurso"),
              &TfrmMDFeCadastro::IncluirPercurso);
    btExcluirPercurso = new QPushButton(QStringLiteral("Excluir"), percurso);
    btExcluirPercurso->setObjectName(QStringLiteral("btExcluirPercurso"));
    connect(btExcluirPercurso, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdPercurso); }); });
    auto* p1 = Linha(lp);
    CampoRotulado(p1, QStringLiteral("UF *"), cbUFPercurso, 1);
    p1->addWidget(btIncluirPercurso, 0, Qt::AlignBottom);
    p1->addWidget(btExcluirPercurso, 0, Qt::AlignBottom);
    grdPercurso =
        Grade(G::mdPercurso, percurso, QStringLiteral("grdPercurso"), {{"ID_UF", "UF", 60}});
    lp->addWidget(grdPercurso, 1);
    meio->addWidget(percurso, 2);

    auto* ufs = new QVBoxLayout;
    meio->addLayout(ufs, 1);
    QGroupBox* final = Grupo(tbsPrincipal, QStringLiteral("UF de Descarregamento"),
                             QStringLiteral("grpUFDescarregamento"));
    auto* lf = new QHBoxLayout(final);
    cbUFFinal = Lista(final, QStringLiteral("cbUFFinal"), {});
    CampoRotulado(lf, QStringLiteral("UF *"), cbUFFinal, 1);
    ufs->addWidget(final);
    QGroupBox* inicial = Grupo(tbsPrincipal, QStringLiteral("UF de Carregamento"),
                               QStringLiteral("grpUFCarregamento"));
    auto* li = new QHBoxLayout(inicial);
    cbUFInicial = Lista(inicial, QStringLiteral("cbUFInicial"), {});
    CampoRotulado(li, QStringLiteral("UF *"), cbUFInicial, 1);
    ufs->addWidget(inicial);
    ufs->addStretch(1);

    Ligar(cbTipoEmitente, QStringLiteral("ID_TIPO_EMITENTE"), TTipoCampo::Codigo);
    Ligar(cbTipoTransportador, QStringLiteral("ID_TIPO_TRANSPORTADOR"), TTipoCampo::Codigo);
    Ligar(cbModalidade, QStringLiteral("ID_MODALIDADE"), TTipoCampo::Codigo);
    Ligar(cbFormaEmissao, QStringLiteral("ID_FORMA_EMISSAO"), TTipoCampo::Codigo);
    Ligar(edEmissao, QStringLiteral("DATAHORA_EMISSAO"), TTipoCampo::DataHora);
    Ligar(edInicioViagem, QStringLiteral("DATAHORA_INICIO_VIAGEM"), TTipoCampo::DataHora);
    Ligar(cbUFFinal, QStringLiteral("ID_UF_FINAL"), TTipoCampo::UF);
    Ligar(cbUFInicial, QStringLiteral("ID_UF_INICIAL"), TTipoCampo::UF);
    connect(cbUFInicial, &QComboBox::currentIndexChanged, this, [this] { UFInicialMudou(); });
    connect(cbUFFinal, &QComboBox::currentIndexChanged, this, [this] { UFFinalMudou(); });
    connect(edUFCarregamento, &QLineEdit::textChanged, this, [this](const QString& uf) {
        if (!uf.trimmed().isEmpty())
            CarregarMunicipios(cbMunicipioCarregamento, uf.trimmed());
    });
}

void TfrmMDFeCadastro::CriarRodoviario() {
    tbsRodoviario = new QWidget(pgMDFe);
    tbsRodoviario->setObjectName(QStringLiteral("tbsRodoviario"));
    pgMDFe->addTab(tbsRodoviario, QString::fromUtf8("Rodoviário"));
    auto* raiz = new QVBoxLayout(tbsRodoviario);
    pgRodoviario = new QTabWidget(tbsRodoviario);
    pgRodoviario->setObjectName(QStringLiteral("pgRodoviario"));
    raiz->addWidget(pgRodoviario);

    // Veículo de Tração
    tbsVeiculo = new QWidget(pgRodoviario);
    tbsVeiculo->setObjectName(QStringLiteral("tbsVeiculo"));
    pgRodoviario->addTab(tbsVeiculo, QString::fromUtf8("Veículo de Tração"));
    auto* cv = new QVBoxLayout(tbsVeiculo);
    cbVeiculoUF = Lista(tbsVeiculo, QStringLiteral("cbVeiculoUF"), {});
    edVeiculoCodigo = Texto(tbsVeiculo, QStringLiteral("edVeiculoCodigo"), 10);
    cbTipoCarroceria =
        Lista(tbsVeiculo, QStringLiteral("cbTipoCarroceria"),
              {QString::fromUtf8("0 - Não Aplicável"), QStringLiteral("1 - Aberta"),
               QString::fromUtf8("2 - Fechada/Baú"), QStringLiteral("3 - Granelera"),
               QString::fromUtf8("4 - Porta-contêiner"), QStringLiteral("5 - Sider")});
    edPlaca = Texto(tbsVeiculo, QStringLiteral("edPlaca"), 10);
    btBuscarPlaca = Botao(tbsVeiculo, QStringLiteral("Buscar"), QStringLiteral("btBuscarPlaca"),
                          &TfrmMDFeCadastro::BuscarVeiculo);
    edTara = Texto(tbsVeiculo, QStringLiteral("edTara"));
    cbTipoRodado = Lista(tbsVeiculo, QStringLiteral("cbTipoRodado"),
                         {QStringLiteral("0 - Nao Aplicavel"), QStringLiteral("1 - Truc"),
                          QStringLiteral("2 - Toco"), QStringLiteral("3 - CavaloMecanico"),
                          QStringLiteral("4 - VAN"), QString::fromUtf8("5 - Utilitário"),
                          QStringLiteral("6 - Outros")});
    edCapacidadeKG = Texto(tbsVeiculo, QStringLiteral("edCapacidadeKG"));
    edCapacidadeM3 = Texto(tbsVeiculo, QStringLiteral("edCapacidadeM3"));
    edRenavam = Texto(tbsVeiculo, QStringLiteral("edRenavam"), 15);
    edRNTRC = Texto(tbsVeiculo, QStringLiteral("edRNTRC"), 10);
    edAgendaPorto = Texto(tbsVeiculo, QStringLiteral("edAgendaPorto"), 20);
    auto* v1 = Linha(cv);
    CampoRotulado(v1, QStringLiteral("UF*"), cbVeiculoUF);
    CampoRotulado(v1, QString::fromUtf8("Código Interno do Veículo"), edVeiculoCodigo, 1);
    CampoRotulado(v1, QStringLiteral("Tipo de Carroceria*"), cbTipoCarroceria, 1);
    CampoRotulado(v1, QStringLiteral("Placa*"), edPlaca, 1);
    v1->addWidget(btBuscarPlaca, 0, Qt::AlignBottom);
    CampoRotulado(v1, QStringLiteral("Tara(KG)*"), edTara, 1);
    CampoRotulado(v1, QStringLiteral("Tipo Rodado*"), cbTipoRodado, 1);
    auto* v2 = Linha(cv);
    CampoRotulado(v2, QStringLiteral("Capacidade(KG)"), edCapacidadeKG, 1);
    CampoRotulado(v2, QString::fromUtf8("Cap. (m³)"), edCapacidadeM3, 1);
    CampoRotulado(v2, QStringLiteral("RENAVAM"), edRenavam, 1);
    CampoRotulado(v2, QStringLiteral("RNTRC"), edRNTRC, 1);
    CampoRotulado(v2, QString::fromUtf8("Código de Agendamento do Porto"), edAgendaPorto, 1);

    auto* baixo = new QHBoxLayout;
    cv->addLayout(baixo, 1);
    QGroupBox* condutores =
        Grupo(tbsVeiculo, QStringLiteral("Condutores"), QStringLiteral("grpCondutores"));
    auto* lc = new QVBoxLayout(condutores);
    edNomeCondutor = Texto(condutores, QStringLiteral("edNomeCondutor"), 100);
    edCPFCondutor = Texto(condutores, QStringLiteral("edCPFCondutor"));
    edCPFCondutor->setInputMask(MascaraDocumentoMDFe(true));
    btExcluirCondutor = new QPushButton(QStringLiteral("Excluir"), condutores);
    btExcluirCondutor->setObjectName(QStringLiteral("btExcluirCondutor"));
    connect(btExcluirCondutor, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdCondutores); }); });
    btBuscarCondutor = Botao(condutores, QStringLiteral("Buscar pelo CPF"),
                             QStringLiteral("btBuscarCondutor"), &TfrmMDFeCadastro::BuscarCondutor);
    btIncluirCondutor =
        Botao(condutores, QStringLiteral("Incluir"), QStringLiteral("btIncluirCondutor"),
              &TfrmMDFeCadastro::IncluirCondutor);
    auto* k1 = Linha(lc);
    CampoRotulado(k1, QStringLiteral("Nome do Condutor*"), edNomeCondutor, 2);
    CampoRotulado(k1, QStringLiteral("CPF do Condutor*"), edCPFCondutor, 1);
    auto* k2 = Linha(lc);
    k2->addStretch(1);
    k2->addWidget(btExcluirCondutor);
    k2->addWidget(btBuscarCondutor);
    k2->addWidget(btIncluirCondutor);
    grdCondutores = Grade(G::mdCondutores, condutores, QStringLiteral("grdCondutores"),
                          {{"NOME", "Nome", 260}, {"ID_CPF", "CPF", 120}});
    lc->addWidget(grdCondutores, 1);
    baixo->addWidget(condutores, 1);

    QGroupBox* prop = Grupo(tbsVeiculo, QString::fromUtf8("Proprietário do veículo"),
                            QStringLiteral("grpProprietario"));
    auto* lp = new QVBoxLayout(prop);
    ckProprietario = new QCheckBox(
        QString::fromUtf8("O proprietário não é o emitente iniciado no Aplicativo"), prop);
    ckProprietario->setObjectName(QStringLiteral("ckProprietario"));
    lp->addWidget(ckProprietario);
    edPropDocumento = Texto(prop, QStringLiteral("edPropDocumento"), 20);
    edPropIE = Texto(prop, QStringLiteral("edPropIE"), 20);
    edPropRazao = Texto(prop, QStringLiteral("edPropRazao"), 100);
    edPropRNTRC = Texto(prop, QStringLiteral("edPropRNTRC"), 10);
    cbPropUF = Lista(prop, QStringLiteral("cbPropUF"), {});
    cbPropTipo = Lista(prop, QStringLiteral("cbPropTipo"),
                       {QStringLiteral("0 - TAC Agregado"), QStringLiteral("1 - TAC Indenpendente"),
                        QStringLiteral("2 - Outros")});
    auto* q1 = Linha(lp);
    CampoRotulado(q1, QStringLiteral("CPF ou CNPJ"), edPropDocumento, 1);
    CampoRotulado(q1, QStringLiteral("IE"), edPropIE, 1);
    auto* q2 = Linha(lp);
    CampoRotulado(q2, QString::fromUtf8("Razão Social"), edPropRazao, 1);
    auto* q3 = Linha(lp);
    CampoRotulado(q3, QStringLiteral("RNTRC*"), edPropRNTRC, 1);
    CampoRotulado(q3, QStringLiteral("UF*"), cbPropUF);
    CampoRotulado(q3, QString::fromUtf8("Tipo de Proprietário"), cbPropTipo, 1);
    lp->addStretch(1);
    baixo->addWidget(prop, 1);

    Ligar(cbVeiculoUF, QStringLiteral("VEICULO_UF"), TTipoCampo::UF);
    Ligar(edVeiculoCodigo, QStringLiteral("VEICULO_CODIGO_INTERNO"), TTipoCampo::Texto);
    Ligar(cbTipoCarroceria, QStringLiteral("VEICULO_TIPO_CARROCERIA"), TTipoCampo::Codigo);
    Ligar(edPlaca, QStringLiteral("VEICULO_PLACA"), TTipoCampo::Texto);
    Ligar(edTara, QStringLiteral("VEICULO_TARA"), TTipoCampo::Moeda);
    Ligar(cbTipoRodado, QStringLiteral("VEICULO_TIPO_RODADO"), TTipoCampo::Codigo);
    Ligar(edCapacidadeKG, QStringLiteral("VEICULO_CAPACIDADE_KG"), TTipoCampo::Moeda);
    Ligar(edCapacidadeM3, QStringLiteral("VEICULO_CAPACIDADE_M3"), TTipoCampo::Moeda);
    Ligar(edRenavam, QStringLiteral("VEICULO_RENAVAN"), TTipoCampo::Texto);
    Ligar(edRNTRC, QStringLiteral("VEICULO_RNTRC"), TTipoCampo::Texto);
    Ligar(edAgendaPorto, QStringLiteral("VEICULO_COD_AGENDA_PORT"), TTipoCampo::Texto);
    Ligar(ckProprietario, QStringLiteral("EMI_N_PROP"), TTipoCampo::Marca);
    Ligar(edPropDocumento, QStringLiteral("EMI_N_PROP_CPF_CNPJ"), TTipoCampo::Texto);
    Ligar(edPropIE, QStringLiteral("EMI_N_PROP_IE"), TTipoCampo::Texto);
    Ligar(edPropRazao, QStringLiteral("EMI_N_PROP_RZSOCIAL"), TTipoCampo::Texto);
    Ligar(edPropRNTRC, QStringLiteral("EMI_N_PROP_RNTRC"), TTipoCampo::Texto);
    Ligar(cbPropUF, QStringLiteral("EMI_N_PROP_UF"), TTipoCampo::UF);
    Ligar(cbPropTipo, QStringLiteral("EMI_N_PROP_TIPO"), TTipoCampo::Codigo);
    connect(ckProprietario, &QCheckBox::toggled, this, [this] { ProprietarioMudou(); });

    // Reboque
    tbsReboque = new QWidget(pgRodoviario);
    tbsReboque->setObjectName(QStringLiteral("tbsReboque"));
    pgRodoviario->addTab(tbsReboque, QStringLiteral("Reboque"));
    auto* cr = new QVBoxLayout(tbsReboque);
    QGroupBox* reboques =
        Grupo(tbsReboque, QString::fromUtf8("Informações dos Verículos(3 no máximo)"),
              QStringLiteral("grpReboques"));
    auto* lr = new QVBoxLayout(reboques);
    grdReboques = Grade(G::mdReboques, reboques, QStringLiteral("grdReboques"),
                        {{"INTT", QString::fromUtf8("Código Interno"), 140},
                         {"PLACA", "Placa", 120},
                         {"RENAVAN", "RENAVAM", 160}});
    lr->addWidget(grdReboques, 1);
    btExcluirReboque = Botao(reboques, QStringLiteral("Excluir"),
                             QStringLiteral("btExcluirReboque"), &TfrmMDFeCadastro::ExcluirReboque);
    btIncluirReboque = Botao(reboques, QStringLiteral("Incluir"),
                             QStringLiteral("btIncluirReboque"), &TfrmMDFeCadastro::IncluirReboque);
    btAlterarReboque = Botao(reboques, QStringLiteral("Alterar"),
                             QStringLiteral("btAlterarReboque"), &TfrmMDFeCadastro::AlterarReboque);
    auto* r1 = Linha(lr);
    r1->addStretch(1);
    r1->addWidget(btExcluirReboque);
    r1->addWidget(btIncluirReboque);
    r1->addWidget(btAlterarReboque);
    cr->addWidget(reboques, 1);

    // CIOT
    tbsCIOT = new QWidget(pgRodoviario);
    tbsCIOT->setObjectName(QStringLiteral("tbsCIOT"));
    pgRodoviario->addTab(tbsCIOT, QStringLiteral("CIOT"));
    auto* ci = new QVBoxLayout(tbsCIOT);
    QGroupBox* ciot =
        Grupo(tbsCIOT, QString::fromUtf8("Código Identificador da Operação de Transporte"),
              QStringLiteral("grpCIOT"));
    auto* lci = new QVBoxLayout(ciot);
    edCIOT = Texto(ciot, QStringLiteral("edCIOT"), 12);
    rbCIOTCPF = Opcao(ciot, QStringLiteral("CPF"), QStringLiteral("rbCIOTCPF"));
    rbCIOTCNPJ = Opcao(ciot, QStringLiteral("CNPJ"), QStringLiteral("rbCIOTCNPJ"));
    rbCIOTCPF->setChecked(true);
    edCIOTDocumento = Texto(ciot, QStringLiteral("edCIOTDocumento"));
    edCIOTDocumento->setInputMask(MascaraDocumentoMDFe(true));
    auto* i1 = Linha(lci);
    CampoRotulado(i1, QString::fromUtf8("Código CIOT (12 dígitos)"), edCIOT, 1);
    auto* docCIOT = new QVBoxLayout;
    auto* rotDoc =
        new QLabel(QString::fromUtf8("Documento do responsável pela geração do CIOT"), ciot);
    rotDoc->setBuddy(edCIOTDocumento);
    docCIOT->addWidget(rotDoc);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(rbCIOTCPF);
    opcoes->addWidget(rbCIOTCNPJ);
    opcoes->addWidget(edCIOTDocumento, 1);
    docCIOT->addLayout(opcoes);
    i1->addLayout(docCIOT, 2);
    btVincularCIOT =
        Botao(ciot, QStringLiteral("Vincular CIOT confirmado"), QStringLiteral("btVincularCIOT"),
              &TfrmMDFeCadastro::VincularCIOTConfirmado);
    btPrepararCIOT =
        Botao(ciot, QStringLiteral("Preparar CIOT integrado"), QStringLiteral("btPrepararCIOT"),
              &TfrmMDFeCadastro::PrepararCIOTIntegrado);
    auto* i2 = Linha(lci);
    i2->addWidget(btVincularCIOT);
    i2->addWidget(btPrepararCIOT);
    i2->addStretch(1);
    grdCIOT = Grade(G::mdCIOT, ciot, QStringLiteral("grdCIOT"),
                    {{"CIOT", "CIOT", 140}, {"CNPJ", "CPF/CNPJ", 160}});
    lci->addWidget(grdCIOT, 1);
    btExcluirCIOT = new QPushButton(QStringLiteral("Excluir"), ciot);
    btExcluirCIOT->setObjectName(QStringLiteral("btExcluirCIOT"));
    connect(btExcluirCIOT, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdCIOT); }); });
    btIncluirCIOT = Botao(ciot, QStringLiteral("Incluir"), QStringLiteral("btIncluirCIOT"),
                          &TfrmMDFeCadastro::IncluirCIOT);
    auto* i3 = Linha(lci);
    i3->addStretch(1);
    i3->addWidget(btExcluirCIOT);
    i3->addWidget(btIncluirCIOT);
    ci->addWidget(ciot, 1);
    connect(rbCIOTCPF, &QRadioButton::toggled, this,
            [this] { OpcaoDocumentoMudou(rbCIOTCPF, edCIOTDocumento); });

    // Contratantes
    tbsContratantes = new QWidget(pgRodoviario);
    tbsContratantes->setObjectName(QStringLiteral("tbsContratantes"));
    pgRodoviario->addTab(tbsContratantes, QStringLiteral("Contratantes"));
    auto* ck = new QVBoxLayout(tbsContratantes);
    QGroupBox* contr = Grupo(tbsContratantes, QStringLiteral("Documento do Contratante"),
                             QStringLiteral("grpContratantes"));
    auto* lk = new QVBoxLayout(contr);
    rbContratanteCPF = Opcao(contr, QStringLiteral("CPF"), QStringLiteral("rbContratanteCPF"));
    rbContratanteCNPJ = Opcao(contr, QStringLiteral("CNPJ"), QStringLiteral("rbContratanteCNPJ"));
    rbContratanteCPF->setChecked(true);
    edContratante = Texto(contr, QStringLiteral("edContratante"));
    edContratante->setInputMask(MascaraDocumentoMDFe(true));
    auto* rotContr = new QLabel(QStringLiteral("CPF ou CNPJ"), contr);
    rotContr->setBuddy(edContratante);
    lk->addWidget(rotContr);
    auto* ko = Linha(lk);
    ko->addWidget(rbContratanteCPF);
    ko->addWidget(rbContratanteCNPJ);
    ko->addWidget(edContratante, 1);
    grdContratantes = Grade(G::mdContratantes, contr, QStringLiteral("grdContratantes"),
                            {{"CNPJ", "CPF/CNPJ", 200}});
    lk->addWidget(grdContratantes, 1);
    btExcluirContratante = new QPushButton(QStringLiteral("Excluir"), contr);
    btExcluirContratante->setObjectName(QStringLiteral("btExcluirContratante"));
    connect(btExcluirContratante, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdContratantes); }); });
    btIncluirContratante =
        Botao(contr, QStringLiteral("Incluir"), QStringLiteral("btIncluirContratante"),
              &TfrmMDFeCadastro::IncluirContratante);
    auto* k3 = Linha(lk);
    k3->addStretch(1);
    k3->addWidget(btExcluirContratante);
    k3->addWidget(btIncluirContratante);
    ck->addWidget(contr, 1);
    connect(rbContratanteCPF, &QRadioButton::toggled, this,
            [this] { OpcaoDocumentoMudou(rbContratanteCPF, edContratante); });

    // Vale Pedágio
    tbsValePedagio = new QWidget(pgRodoviario);
    tbsValePedagio->setObjectName(QStringLiteral("tbsValePedagio"));
    pgRodoviario->addTab(tbsValePedagio, QString::fromUtf8("Vale Pedágio"));
    auto* cvp = new QVBoxLayout(tbsValePedagio);
    QGroupBox* vale = Grupo(tbsValePedagio, QString::fromUtf8("Informações do Vale Pedágio"),
                            QStringLiteral("grpValePedagio"));
    auto* lv = new QVBoxLayout(vale);
    grdPedagios = Grade(G::mdPedagios, vale, QStringLiteral("grdPedagios"),
                        {{"CNPJFORN", "CNPJ do fornecedor", 160},
                         {"CNPJPG", QString::fromUtf8("Responsável pelo pagamento"), 180},
                         {"NCOMPRA", QString::fromUtf8("Nº do comprovante"), 160},
                         {"VALOR", "Valor", 100}});
    lv->addWidget(grdPedagios, 1);
    btExcluirPedagio = Botao(vale, QStringLiteral("Excluir"), QStringLiteral("btExcluirPedagio"),
                             &TfrmMDFeCadastro::ExcluirValePedagio);
    btIncluirPedagio = Botao(vale, QStringLiteral("Incluir"), QStringLiteral("btIncluirPedagio"),
                             &TfrmMDFeCadastro::IncluirValePedagio);
    btAlterarPedagio = Botao(vale, QStringLiteral("Alterar"), QStringLiteral("btAlterarPedagio"),
                             &TfrmMDFeCadastro::AlterarValePedagio);
    auto* vp = Linha(lv);
    vp->addStretch(1);
    vp->addWidget(btExcluirPedagio);
    vp->addWidget(btIncluirPedagio);
    vp->addWidget(btAlterarPedagio);
    cvp->addWidget(vale, 1);
}

void TfrmMDFeCadastro::CriarDescarregamento() {
    tbsDescarregamento = new QWidget(pgMDFe);
    tbsDescarregamento->setObjectName(QStringLiteral("tbsDescarregamento"));
    pgMDFe->addTab(tbsDescarregamento, QString::fromUtf8("Município de Descarramento"));
    auto* corpo = new QVBoxLayout(tbsDescarregamento);
    QGroupBox* g = Grupo(tbsDescarregamento, QString::fromUtf8("Municípios de Descarregamento"),
                         QStringLiteral("grpDescarregamento"));
    auto* l = new QVBoxLayout(g);
    edUFDescarregamento = Texto(g, QStringLiteral("edUFDescarregamento"), 2);
    cbMunicipioDescarregamento = new platform::ui::TComboColunas(g);
    cbMunicipioDescarregamento->setObjectName(QStringLiteral("cbMunicipioDescarregamento"));
    cbMunicipioDescarregamento->DefinirColunas({QString::fromUtf8("Município")});
    platform::ui::CompletarSemAcentos(*cbMunicipioDescarregamento);
    btExcluirDescarregamento = new QPushButton(QStringLiteral("Excluir"), g);
    btExcluirDescarregamento->setObjectName(QStringLiteral("btExcluirDescarregamento"));
    connect(btExcluirDescarregamento, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdDescarregamento); }); });
    btIncluirDescarregamento =
        Botao(g, QStringLiteral("Incluir"), QStringLiteral("btIncluirDescarregamento"),
              &TfrmMDFeCadastro::IncluirDescarregamento);
    auto* l1 = Linha(l);
    CampoRotulado(l1, QStringLiteral("UF*"), edUFDescarregamento);
    CampoRotulado(l1, QString::fromUtf8("Município*"), cbMunicipioDescarregamento, 1);
    l1->addWidget(btExcluirDescarregamento, 0, Qt::AlignBottom);
    l1->addWidget(btIncluirDescarregamento, 0, Qt::AlignBottom);
    grdDescarregamento =
        Grade(G::mdDescarregamento, g, QStringLiteral("grdDescarregamento"),
              {{"ID_CIDADES_UF", "UF", 50}, {"lookCidade", QString::fromUtf8("Município"), 300}});
    l->addWidget(grdDescarregamento, 1);
    corpo->addWidget(g, 1);
    Ligar(edUFDescarregamento, QStringLiteral("ID_UF_FINAL"), TTipoCampo::Texto);
    connect(edUFDescarregamento, &QLineEdit::textChanged, this, [this] { UFFinalMudou(); });
}

void TfrmMDFeCadastro::CriarTotalizadores() {
    tbsTotalizadores = new QWidget(pgMDFe);
    tbsTotalizadores->setObjectName(QStringLiteral("tbsTotalizadores"));
    pgMDFe->addTab(tbsTotalizadores, QStringLiteral("Totalizadores"));
    auto* corpo = new QVBoxLayout(tbsTotalizadores);
    QGroupBox* tot = Grupo(tbsTotalizadores, QStringLiteral("Totais de Fornecimentos"),
                           QStringLiteral("grpTotais"));
    auto* lt = new QHBoxLayout(tot);
    edValorMercadoria = Texto(tot, QStringLiteral("edValorMercadoria"));
    cbUnidade = Lista(
        tot, QStringLiteral("cbUnidade"),
        {QStringLiteral("0 - M3"), QStringLiteral("1 - KG "), QStringLiteral("2 - TON"),
         QStringLiteral("3 - UNIDADE"), QStringLiteral("4 - LITROS"), QStringLiteral("5 - MMBTU")});
    edPesoBruto = Texto(tot, QStringLiteral("edPesoBruto"));
    CampoRotulado(lt, QStringLiteral("Valor total da mercadoria transportada*"), edValorMercadoria,
                  1);
    CampoRotulado(lt,
                  QString::fromUtf8("Cód. Unidade de medida Peso Bruto da Carga / Marcadoria "
                                    "Transportada*"),
                  cbUnidade, 1);
    CampoRotulado(lt, QStringLiteral("Peso Bruto Total da Carga / Mercadoria Transportada*"),
                  edPesoBruto, 1);
    corpo->addWidget(tot);

    QGroupBox* prod = Grupo(tbsTotalizadores, QStringLiteral("Produto Predominante"),
                            QStringLiteral("grpProduto"));
    auto* lp = new QVBoxLayout(prod);
    QStringList tipos;
    QList<QVariant> ids;
    for (int i = 0;; ++i) {
        const QString t = TiposCargaMDFe().Texto(i);
        if (t.isEmpty())
            break;
        tipos.append(t);
        ids.append(i);
    }
    cbTipoCarga = Lista(prod, QStringLiteral("cbTipoCarga"), tipos, ids);
    edProduto = Texto(prod, QStringLiteral("edProduto"), 100);
    edEAN = Texto(prod, QStringLiteral("edEAN"), 15);
    edNCM = Texto(prod, QStringLiteral("edNCM"), 15);
    edCEPCarregamento = Texto(prod, QStringLiteral("edCEPCarregamento"), 10);
    edCEPDescarregamento = Texto(prod, QStringLiteral("edCEPDescarregamento"), 10);
    auto* p1 = Linha(lp);
    CampoRotulado(p1, QStringLiteral("Tipo da Carga"), cbTipoCarga, 1);
    CampoRotulado(p1, QString::fromUtf8("Descrição"), edProduto, 2);
    CampoRotulado(p1, QStringLiteral("EAN"), edEAN, 1);
    CampoRotulado(p1, QStringLiteral("NCM"), edNCM, 1);
    auto* p2 = Linha(lp);
    QGroupBox* carr =
        Grupo(prod, QStringLiteral("Local de Carregamento"), QStringLiteral("grpCEPCarregamento"));
    auto* lcc = new QHBoxLayout(carr);
    CampoRotulado(lcc, QStringLiteral("CEP"), edCEPCarregamento, 1);
    QGroupBox* desc = Grupo(prod, QStringLiteral("Local de Descarregamento"),
                            QStringLiteral("grpCEPDescarregamento"));
    auto* lcd = new QHBoxLayout(desc);
    CampoRotulado(lcd, QStringLiteral("CEP"), edCEPDescarregamento, 1);
    p2->addWidget(carr, 1);
    p2->addWidget(desc, 1);
    corpo->addWidget(prod);

    auto* baixo = new QHBoxLayout;
    corpo->addLayout(baixo, 1);
    QGroupBox* lacres =
        Grupo(tbsTotalizadores, QStringLiteral("Lacres"), QStringLiteral("grpLacres"));
    auto* ll = new QVBoxLayout(lacres);
    edLacre = Texto(lacres, QStringLiteral("edLacre"), 50);
    btExcluirLacre = new QPushButton(QStringLiteral("Excluir"), lacres);
    btExcluirLacre->setObjectName(QStringLiteral("btExcluirLacre"));
    connect(btExcluirLacre, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdLacres); }); });
    btIncluirLacre = Botao(lacres, QStringLiteral("Incluir"), QStringLiteral("btIncluirLacre"),
                           &TfrmMDFeCadastro::IncluirLacre);
    auto* l1 = Linha(ll);
    CampoRotulado(l1, QString::fromUtf8("Nº Lacre"), edLacre, 1);
    l1->addWidget(btExcluirLacre, 0, Qt::AlignBottom);
    l1->addWidget(btIncluirLacre, 0, Qt::AlignBottom);
    grdLacres = Grade(G::mdLacres, lacres, QStringLiteral("grdLacres"), {{"LACRE", "Lacre", 200}});
    ll->addWidget(grdLacres, 1);
    baixo->addWidget(lacres, 1);

    QGroupBox* aut =
        Grupo(tbsTotalizadores, QStringLiteral("Autorizado para Download do XML do MDF-e"),
              QStringLiteral("grpAutorizados"));
    auto* la = new QVBoxLayout(aut);
    rbAutorizadoCPF = Opcao(aut, QStringLiteral("CPF"), QStringLiteral("rbAutorizadoCPF"));
    rbAutorizadoCNPJ = Opcao(aut, QStringLiteral("CNPJ"), QStringLiteral("rbAutorizadoCNPJ"));
    rbAutorizadoCPF->setChecked(true);
    edAutorizado = Texto(aut, QStringLiteral("edAutorizado"));
    edAutorizado->setInputMask(MascaraDocumentoMDFe(true));
    btExcluirAutorizado = new QPushButton(QStringLiteral("Excluir"), aut);
    btExcluirAutorizado->setObjectName(QStringLiteral("btExcluirAutorizado"));
    connect(btExcluirAutorizado, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirAtual(G::mdAutorizados); }); });
    btIncluirAutorizado =
        Botao(aut, QStringLiteral("Incluir"), QStringLiteral("btIncluirAutorizado"),
              &TfrmMDFeCadastro::IncluirAutorizado);
    auto* a1 = Linha(la);
    a1->addWidget(rbAutorizadoCPF);
    a1->addWidget(rbAutorizadoCNPJ);
    a1->addWidget(edAutorizado, 1);
    a1->addWidget(btExcluirAutorizado);
    a1->addWidget(btIncluirAutorizado);
    grdAutorizados = Grade(G::mdAutorizados, aut, QStringLiteral("grdAutorizados"),
                           {{"N_DOC", "CPF/CNPJ", 200}});
    la->addWidget(grdAutorizados, 1);
    baixo->addWidget(aut, 1);
    connect(rbAutorizadoCPF, &QRadioButton::toggled, this,
            [this] { OpcaoDocumentoMudou(rbAutorizadoCPF, edAutorizado); });

    Ligar(edValorMercadoria, QStringLiteral("TOTF_VLR_TOT_MERCADORIA"), TTipoCampo::Moeda);
    Ligar(cbUnidade, QStringLiteral("TOTF_COD_UNIDADE"), TTipoCampo::Codigo);
    Ligar(edPesoBruto, QStringLiteral("TOTF_PES_BRUTO"), TTipoCampo::Moeda);
    Ligar(cbTipoCarga, QStringLiteral("PRODPRED_TPCARGA"), TTipoCampo::Codigo);
    Ligar(edProduto, QStringLiteral("PRODPRED_XPROD"), TTipoCampo::Texto);
    Ligar(edEAN, QStringLiteral("PRODPRED_CEAN"), TTipoCampo::Texto);
    Ligar(edNCM, QStringLiteral("PRODPRED_NCM"), TTipoCampo::Texto);
    Ligar(edCEPCarregamento, QStringLiteral("PRODPRED_CEP_CARR"), TTipoCampo::Texto);
    Ligar(edCEPDescarregamento, QStringLiteral("PRODPRED_CEP_DESC"), TTipoCampo::Texto);
}

void TfrmMDFeCadastro::CriarInformacoes() {
    tbsInformacoes = new QWidget(pgMDFe);
    tbsInformacoes->setObjectName(QStringLiteral("tbsInformacoes"));
    pgMDFe->addTab(tbsInformacoes, QString::fromUtf8("Informações Adicionais"));
    auto* corpo = new QVBoxLayout(tbsInformacoes);
    edInfContribuinte = new QPlainTextEdit(tbsInformacoes);
    edInfContribuinte->setObjectName(QStringLiteral("edInfContribuinte"));
    edInfFisco = new QPlainTextEdit(tbsInformacoes);
    edInfFisco->setObjectName(QStringLiteral("edInfFisco"));
    auto* r1 = new QLabel(QString::fromUtf8("Informações adocionais Contribuinte"), tbsInformacoes);
    r1->setBuddy(edInfContribuinte);
    auto* r2 = new QLabel(QString::fromUtf8("Informações adicionais FISCO"), tbsInformacoes);
    r2->setBuddy(edInfFisco);
    corpo->addWidget(r1);
    corpo->addWidget(edInfContribuinte, 1);
    corpo->addWidget(r2);
    corpo->addWidget(edInfFisco, 1);
    Ligar(edInfContribuinte, QStringLiteral("INF_ADIC_CONTRIBUINTE"), TTipoCampo::Memo);
    Ligar(edInfFisco, QStringLiteral("INF_ADIC_FISCO"), TTipoCampo::Memo);
}

}  // namespace transport
