#include "registrations/migration/ui/frm_migracao_cadastros.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "platform/ui/grade_dados.h"
#include "registrations/migration/core/planilha_excel.h"
#include "registrations/migration/store/repositorio_migracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;

namespace {

const QString kFiltro = QStringLiteral("Planilhas Excel (*.xlsx)");
const QString kNenhumArquivo = QStringLiteral("Nenhum arquivo selecionado");

QString TextoErro(const std::exception& e) {
    return platform::db::ErrorText(e);
}

}  // namespace

TfrmMigracaoCadastros::TfrmMigracaoCadastros(QWidget* parent)
    : framework::TfrmBasicaBranco(parent), FLinhas(std::make_unique<TPlanilhaMigracao>()) {
    setObjectName(QStringLiteral("frmMigracaoCadastros"));
    setWindowTitle(QString::fromUtf8("Migração de Cadastros"));
    pnTop->hide();

    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* configuracao = new QWidget(pnCorpo);
    configuracao->setObjectName(QStringLiteral("pnConfiguracao"));
    auto* grade = new QGridLayout(configuracao);
    auto* lbTipo = new QLabel(QStringLiteral("Tipo de cadastro"), configuracao);
    cbTipo = new QComboBox(configuracao);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    for (TMigracaoTipo t :
         {TMigracaoTipo::mtClientes, TMigracaoTipo::mtFornecedores, TMigracaoTipo::mtProdutos})
        cbTipo->addItem(LegendaMigracao(t), int(t));
    lbTipo->setBuddy(cbTipo);
    const auto botao = [configuracao](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, configuracao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnModelo = botao("btnModelo", QStringLiteral("Gerar modelo Excel"));
    btnArquivo = botao("btnArquivo", QStringLiteral("Selecionar arquivo"));
    btnValidar = botao("btnValidar", QStringLiteral("Validar arquivo"));
    btnValidar->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #1f6fd1; color: white; }"
                       "QPushButton:disabled { background-color: #9fb8d9; }"));
    const auto caixa = [configuracao](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, configuracao);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    ckGerarCadastroAtual =
        caixa("ckGerarCadastroAtual", QStringLiteral("Incluir cadastro atual na planilha gerada"));
    ckAtualizarCadastros =
        caixa("ckAtualizarCadastros", QStringLiteral("Atualizar registros existentes ao importar"));
    ckAtualizarEstoque =
        caixa("ckAtualizarEstoque",
              QString::fromUtf8("Atualizar o estoque dos produtos já existentes nesta importação"));
    lblArquivo = new QLabel(kNenhumArquivo, configuracao);
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    grade->addWidget(lbTipo, 0, 0);
    grade->addWidget(cbTipo, 1, 0);
    grade->addWidget(btnModelo, 1, 1);
    grade->addWidget(btnArquivo, 1, 2);
    grade->addWidget(btnValidar, 1, 3);
    grade->addWidget(ckGerarCadastroAtual, 2, 0, 1, 2);
    grade->addWidget(ckAtualizarCadastros, 2, 2, 1, 2);
    grade->addWidget(ckAtualizarEstoque, 3, 0, 1, 4);
    grade->addWidget(lblArquivo, 4, 0, 1, 4);
    configuracao->setFixedHeight(155);
    corpo->addWidget(configuracao);

    memResumo = new QPlainTextEdit(pnCorpo);
    memResumo->setObjectName(QStringLiteral("memResumo"));
    memResumo->setReadOnly(true);
    memResumo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memResumo->setFixedHeight(85);
    memResumo->setTabChangesFocus(true);
    corpo->addWidget(memResumo);

    const std::pair<const char*, int> campos[] = {
        {"TIPO", 10}, {"CAMPO", 40}, {"VALOR", 120}, {"MENSAGEM", 255}};
    const auto campo = [this](const QString& nome, platform::db::FieldType tipo, int tamanho) {
        platform::db::MemoryField f;
        f.name = nome;
        f.type = tipo;
        f.size = tamanho;
        tbErros.AddField(f);
    };
    campo(QStringLiteral("LINHA"), platform::db::FieldType::Integer, 0);
    for (const auto& [nome, tamanho] : campos)
        campo(QString::fromLatin1(nome), platform::db::FieldType::VarChar, tamanho);
    tbErros.Open();
    gridErros = new platform::ui::TGradeDados(tbErros, pnCorpo);
    gridErros->setObjectName(QStringLiteral("gridErros"));
    gridErros->DefinirColunas({{"LINHA", QStringLiteral("Linha"), 56},
                               {"TIPO", QStringLiteral("Tipo"), 90},
                               {"CAMPO", QStringLiteral("Campo"), 140},
                               {"VALOR", QStringLiteral("Valor informado"), 190},
                               {"MENSAGEM", QStringLiteral("Mensagem"), 425}});
    corpo->addWidget(gridErros, 1);

    btConfirma->setText(QStringLiteral("Importar"));
    btCancela->setText(QStringLiteral("Fechar"));
    resize(920, 550);

    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] { cbTipoChange(); });
    connect(btnModelo, &QPushButton::clicked, this, [this] { btnModeloClick(); });
    connect(btnArquivo, &QPushButton::clicked, this, [this] { btnArquivoClick(); });
    connect(btnValidar, &QPushButton::clicked, this, [this] { btnValidarClick(); });
    connect(ckAtualizarCadastros, &QCheckBox::toggled, this, [this] { ckOpcoesImportacaoClick(); });
    ckAtualizarEstoque->setChecked(false);
    AtualizarControles();
}

TfrmMigracaoCadastros::~TfrmMigracaoCadastros() = default;

TfrmMigracaoCadastros* TfrmMigracaoCadastros::Abrir(QWidget* Dono, const QString& Usuario,
                                                    const TDependenciasMigracao& Dependencias) {
    if (auto* aberta = framework::LocalizarJanelaAberta<TfrmMigracaoCadastros>()) {
        if (auto* principal = framework::JanelaPrincipal())
            principal->AtivarAba(aberta);
        aberta->show();
        return aberta;
    }
    framework::VerificarLimiteAbas();
    framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal();
    auto* janela = new TfrmMigracaoCadastros(principal ? principal : Dono);
    janela->Configurar(Usuario, Dependencias);
    if (principal) {
        principal->AdicionarAba(janela);
    } else {
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
    return janela;
}

void TfrmMigracaoCadastros::Configurar(const QString& Usuario,
                                       const TDependenciasMigracao& Dependencias) {
    FUsuario = Usuario;
    FDependencias = Dependencias;
}

TMigracaoTipo TfrmMigracaoCadastros::Tipo() const {
    return static_cast<TMigracaoTipo>(cbTipo->currentData().toInt());
}

void TfrmMigracaoCadastros::AtualizarControles() {
    const bool produtos = Tipo() == TMigracaoTipo::mtProdutos;
    ckAtualizarEstoque->setVisible(produtos);
    ckAtualizarEstoque->setEnabled(produtos);
    btnValidar->setEnabled(!FArquivo.isEmpty());
    btConfirma->setEnabled(FValidado);
    lblArquivo->setText(FArquivo.isEmpty() ? kNenhumArquivo : QFileInfo(FArquivo).fileName());
    lblArquivo->setToolTip(FArquivo);
}

void TfrmMigracaoCadastros::LimparResultado() {
    FLinhas->Limpar();
    tbErros.Close();
    tbErros.Open();
    gridErros->Recarregar();
    memResumo->clear();
}

void TfrmMigracaoCadastros::AdicionarErro(int Linha, const QString& Campo, const QString& Valor,
                                          const QString& Mensagem) {
    tbErros.Append(
        {Linha, QStringLiteral("ERRO"), Campo.left(40), Valor.left(120), Mensagem.left(255)});
}

void TfrmMigracaoCadastros::cbTipoChange() {
    FArquivo.clear();
    FValidado = false;
    LimparResultado();
    ckAtualizarEstoque->setChecked(false);
    AtualizarControles();
}

bool TfrmMigracaoCadastros::EscolherDestinoModelo(const QString& Proposto, QString& Arquivo) {
    Arquivo = QFileDialog::getSaveFileName(this, QString(), Proposto, kFiltro);
    if (Arquivo.isEmpty())
        return false;
    if (!Arquivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        Arquivo += QStringLiteral(".xlsx");
    return true;
}

bool TfrmMigracaoCadastros::EscolherArquivo(QString& Arquivo) {
    Arquivo = QFileDialog::getOpenFileName(this, QString(), QString(), kFiltro);
    return !Arquivo.isEmpty();
}

void TfrmMigracaoCadastros::GerarModelo() {
    const TMigracaoTipo tipo = Tipo();
    const QString legenda = LegendaMigracao(tipo);
    QString arquivo;
    if (!EscolherDestinoModelo(QStringLiteral("Modelo_%1.xlsx").arg(legenda.toUpper()), arquivo))
        return;
    TPlanilhaMigracao modelo;
    modelo.AdicionarLinha({QStringLiteral("INSTRUCOES"), InstrucoesModeloMigracao(tipo)});
    modelo.AdicionarLinha({QStringLiteral("VERSAO_MODELO"), QStringLiteral("2")});
    const QStringList cabecalho = ColunasModeloMigracao(tipo).split(QLatin1Char(';'));
    modelo.AdicionarLinha(cabecalho);
    if (ckGerarCadastroAtual->isChecked() && FDependencias.Consulta)
        for (const QStringList& linha : FDependencias.Consulta->Exportar(tipo))
            modelo.AdicionarLinha(linha);
    SalvarPlanilhaXlsx(arquivo, legenda, &modelo, int(cabecalho.size()));
}

void TfrmMigracaoCadastros::btnModeloClick() {
    try {
        GerarModelo();
    } catch (...) {
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

void TfrmMigracaoCadastros::btnArquivoClick() {
    QString arquivo;
    if (EscolherArquivo(arquivo))
        CarregarArquivo(arquivo);
}

void TfrmMigracaoCadastros::CarregarArquivo(const QString& Arquivo) {
    FArquivo = Arquivo;
    FValidado = false;
    LimparResultado();
    AtualizarControles();
}

void TfrmMigracaoCadastros::ValidarArquivo() {
    FValidado = false;
    tbErros.Close();
    tbErros.Open();
    memResumo->clear();
    if (!QFileInfo::exists(FArquivo))
        throw EPlanilhaMigracao(QStringLiteral("O arquivo selecionado nao foi encontrado."));
    FLinhas = LerPlanilhaXlsx(FArquivo);
    const TMigracaoTipo tipo = Tipo();
    if (!FDependencias.Consulta)
        throw EPlanilhaMigracao(QString::fromUtf8("A migração não tem acesso ao banco de dados."));
    const TValidacaoPlanilhaMigracao v =
        ValidarPlanilhaMigracao(*FLinhas, tipo, LegendaMigracao(tipo),
                                platform::fxutil::DocumentoCPFCNPJValido, *FDependencias.Consulta);
    for (const TErroPlanilhaMigracao& e : v.Erros)
        AdicionarErro(e.Linha, e.Campo, e.Valor, e.Mensagem);
    gridErros->Recarregar();
    memResumo->appendPlainText(QStringLiteral("Arquivo: ") + QFileInfo(FArquivo).fileName());
    memResumo->appendPlainText(QStringLiteral("Registros lidos: %1").arg(v.QuantidadeRegistros));
    memResumo->appendPlainText(QStringLiteral("Erros bloqueantes: %1").arg(v.Erros.size()));
    if (!v.Erros.empty()) {
        memResumo->appendPlainText(
            QStringLiteral("Corrija os erros e selecione novamente o arquivo."));
    } else {
        memResumo->appendPlainText(
            QStringLiteral("Validacao estrutural concluida. Confirme para efetivar a importacao."));
        ExibirPrevisao();
        FValidado = true;
    }
    AtualizarControles();
}

void TfrmMigracaoCadastros::ExibirPrevisao() {
    const TPrevisaoImportacao p = PreverImportacao(*FLinhas, Tipo(), *FDependencias.Consulta,
                                                   ckAtualizarCadastros->isChecked());
    FQuantidadeNovos = p.Novos;
    FQuantidadeAtualizados = p.Atualizados;
    FQuantidadeIgnorados = p.Ignorados;
    memResumo->appendPlainText(QStringLiteral("Previsao: %1 novos, %2 atualizacoes e %3 ignorados.")
                                   .arg(p.Novos)
                                   .arg(p.Atualizados)
                                   .arg(p.Ignorados));
}

bool TfrmMigracaoCadastros::ValidarPlanilha(QString& Erro) {
    Erro.clear();
    try {
        ValidarArquivo();
        if (!FValidado && tbErros.RecordCount() > 0)
            Erro = QStringLiteral("A planilha contem erros. Consulte a lista de validacao.");
        return FValidado;
    } catch (const std::exception& e) {
        FValidado = false;
        AtualizarControles();
        Erro = TextoErro(e);
        return false;
    }
}

void TfrmMigracaoCadastros::btnValidarClick() {
    QString erro;
    if (!ValidarPlanilha(erro))
        TMensagemControl::ShowCaixa(erro, QStringLiteral("Validacao"), framework::MB_ICONERROR);
}

void TfrmMigracaoCadastros::ckOpcoesImportacaoClick() {
    if (!FValidado)
        return;
    QString erro;
    if (!ValidarPlanilha(erro))
        TMensagemControl::ShowCaixa(erro, QStringLiteral("Validacao"), framework::MB_ICONERROR);
}

bool TfrmMigracaoCadastros::ImportarPlanilha(QString& Erro) {
    if (!FValidado)
        throw EPlanilhaMigracao(
            QString::fromUtf8("O arquivo precisa ser validado antes da importação."));
    TContextoImportacaoProduto contexto;
    contexto.Usuario = FUsuario;
    contexto.Terminal = framework::NomeTerminal();
    contexto.Arquivo = FArquivo;
    contexto.AtualizarCadastros = ckAtualizarCadastros->isChecked();
    contexto.AtualizarEstoque = ckAtualizarEstoque->isChecked() && ckAtualizarEstoque->isEnabled();
    TResultadoImportacaoPlanilha resultado;
    ImportarPlanilhaMigracao(*FLinhas, Tipo(), FDependencias, resultado, contexto);
    Erro = resultado.Mensagem;
    ConcluirImportacao(resultado, Erro);
    return resultado.Estado == framework::TConfirmacaoCadastro::ccConfirmada;
}

void TfrmMigracaoCadastros::ConcluirImportacao(const TResultadoImportacaoPlanilha& r,
                                               const QString& Erro) {
    FValidado = false;
    FQuantidadeNovos = r.Novos;
    FQuantidadeAtualizados = r.Atualizados;
    FQuantidadeIgnorados = r.Ignorados;
    if (r.Estado == framework::TConfirmacaoCadastro::ccConfirmada) {
        memResumo->appendPlainText(
            QStringLiteral("Registros importados: %1").arg(r.Novos + r.Atualizados));
        memResumo->appendPlainText(QStringLiteral("Novos: %1; atualizados: %2; ignorados: %3.")
                                       .arg(r.Novos)
                                       .arg(r.Atualizados)
                                       .arg(r.Ignorados));
        memResumo->appendPlainText(QString::fromUtf8("Importação concluída com sucesso."));
    } else {
        if (r.LinhaErro > 0) {
            AdicionarErro(r.LinhaErro, QStringLiteral("IMPORTACAO"), QString(), Erro);
            gridErros->Recarregar();
        }
        memResumo->appendPlainText(Erro);
    }
    AtualizarControles();
}

void TfrmMigracaoCadastros::btConfirmaClick() {
    try {
        if (!FValidado)
            throw EPlanilhaMigracao(QStringLiteral("Valide o arquivo antes de importar."));
        if (TMensagemControl::ShowCaixa(
                QStringLiteral("Confirma a importacao dos registros validados?"),
                QStringLiteral("Confirmar importacao"),
                framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
            return;
        QString erro;
        if (ImportarPlanilha(erro))
            TMensagemControl::ShowCaixa(QStringLiteral("Importacao concluida com sucesso."),
                                        QStringLiteral("Migracao"), framework::MB_ICONINFORMATION);
        else
            TMensagemControl::ShowCaixa(erro, QString::fromUtf8("Resultado da importação"),
                                        framework::MB_ICONWARNING);
    } catch (...) {
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

void TfrmMigracaoCadastros::btCancelaClick() {
    close();
}

void RegistrarTelasMigracao(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarJanelaUnica(
        QStringLiteral("TfrmMigracaoCadastros"), [](QWidget* Dono, const QString&) {
            const QString usuario =
                framework::SessaoIniciada() ? framework::UsuarioSessao().Nome() : QString();
            TfrmMigracaoCadastros::Abrir(
                Dono, usuario,
                ComporMigracaoCadastros(framework::kDefinicaoConexao,
                                        framework::ConfigINI().Clientes().ValidarCadastro()));
        });
}

}  // namespace registrations
