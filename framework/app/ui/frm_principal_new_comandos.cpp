#include "framework/app/ui/frm_principal_new.h"

// The main window's commands: the dispatcher of the menu items and buttons, the special commands,
// the menu search and the keys.
#include "framework/app/ui/frm_principal_new_apoio.h"

#include "framework/common/core/basico.h"
#include "framework/common/store/empresa.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/configuracao_mensagens.h"
#include "framework/messages/core/execucao_principal.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/core/abas_trabalho.h"
#include "framework/shell/core/regras_menu.h"
#include "framework/shell/store/menu_frequente.h"
#include "framework/shell/store/sessao_abas.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/menu_da_aba.h"
#include "framework/shell/ui/programa_irmao.h"
#include "framework/startpage/core/formatos_exibicao.h"
#include "framework/startpage/core/pagina_abertura.h"
#include "framework/startpage/ui/frm_abertura_new.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/startup/store/controle.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/users/store/usuarios.h"
#include "platform/os/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include <cstdlib>

namespace framework {

using namespace apoio_principal;

// --- dispatcher ------------------------------------------------------------------------

void TfrmPrincipal_new::AbrirCadastroPelaNavegacao(const QString& Menu) {
    ExecutarItemMenu(kPrefixoItem + Menu);
}

void TfrmPrincipal_new::ExecutarItemMenu(const QString& item) {
    TUsuario& usuario = UsuarioSessao();
    const TDecisaoItemMenu decisao =
        DecidirExecucaoItemMenu(*FMapa, item, FRestaurandoAbas, usuario.Codigo() > 0);
    if (decisao.Despacho == TDespachoItemMenu::Nenhum) {
        return;
    }
    if (decisao.ContarUso) {
        TMenuFrequente::Registrar(kDefinicaoConexao, usuario.Codigo(), item);
    }
    {
        const QScopedValueRollback<QString> menu(FMenuAberturaAba, item);
        switch (decisao.Despacho) {
            case TDespachoItemMenu::CentralConfiguracoes:
                AbrirCentralConfiguracoes();
                break;
            case TDespachoItemMenu::ComandoConfiguracao:
                ExecutarConfiguracao(decisao.Comando);
                break;
            case TDespachoItemMenu::Botao:
                ExecutarBotao(decisao.Comando);
                break;
            case TDespachoItemMenu::Nenhum:
                break;
        }
    }
    if (!FRestaurandoAbas && !AplicacaoTerminando() && !FFechando) {
        SincronizarMenuLateral();
        AtualizarAtalhosAbertura();
    }
}

QString TfrmPrincipal_new::LegendaComando(const QString& botao) const {
    if (const TComponenteMenu* c = FMapa->Componente(botao); c && !c->Legenda.isEmpty()) {
        return c->Legenda;
    }
    if (const TItemNavegacao* i = FMapa->Item(kPrefixoItem + botao)) {
        return i->Legenda;
    }
    return botao;
}

void TfrmPrincipal_new::ExecutarBotao(const QString& botao) {
    if (const TRegistroComandos::TAcao acao = FComandos->Acao(botao)) {
        acao();
        return;
    }
    const std::optional<TComandoMenu> comando = ComandoMenu(botao);
    if (!comando) {
        AvisarIndisponivelBotao(botao);
        return;
    }
    ExecutarComando(*comando, LegendaComando(botao));
}

void TfrmPrincipal_new::ExecutarComando(const TComandoMenu& comando, const QString& legenda) {
    const QString chave = comando.ChaveDireito.isEmpty() ? comando.Botao : comando.ChaveDireito;
    TRegistroComandos::TFabricaTela fabrica;
    switch (comando.Tipo) {
        case TTipoComandoMenu::Lista:
            fabrica = FComandos->TelaLista(comando.Classe);
            break;
        case TTipoComandoMenu::Relatorio:
            fabrica = FComandos->TelaRelatorio(comando.Classe);
            break;
        case TTipoComandoMenu::JanelaUnica:
            fabrica = FComandos->JanelaUnica(comando.Classe);
            break;
        case TTipoComandoMenu::Programa:
            AbrirProgramaIrmao(legenda, comando.Programa, comando.ComToken);
            return;
        case TTipoComandoMenu::Nenhum:
            return;
        case TTipoComandoMenu::Especial: {
            const QString b = comando.Botao;
            auto eh = [&b](const char* nome) {
                return b.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
            };
            if (eh("btnUtilBackup")) {
                BackupDados();
            } else if (eh("btnSuporteRemoto")) {
                SuporteRemoto();
            } else if (eh("btnHistoricoMensagens") || eh("HistoricoMensagens")) {
                TMensagemControl::ShowHistorico();
            } else if (eh("btnSairAplicativo")) {
                close();
            } else if (eh("btnCadPDVOperador")) {
                ExecutarOperador();
            } else {
                // Any other special command opens the list or single window of its class.
                if (!comando.Classe.isEmpty()) {
                    fabrica = FComandos->TelaLista(comando.Classe);
                    if (!fabrica) {
                        fabrica = FComandos->JanelaUnica(comando.Classe);
                    }
                }
                break;
            }
            return;
        }
    }
    if (fabrica) {
        fabrica(this, chave);
    } else {
        AvisarIndisponivel(legenda);
    }
}

void TfrmPrincipal_new::ExecutarOperador() {
    const QString botao = NomeSemPrefixo(kNaviOperador, kPrefixoItem);
    const QScopedValueRollback<QString> menu(FMenuAberturaAba, kNaviOperador);
    if (const TRegistroComandos::TAcao acao = FComandos->Acao(botao)) {
        acao();
        return;
    }
    const std::optional<TComandoMenu> comando = ComandoMenu(botao);
    const QString classe = comando ? comando->Classe : QStringLiteral("TfrmOperadorManutencaoAba");
    if (const auto fabrica = FComandos->TelaLista(classe)) {
        fabrica(this, botao);
    } else {
        AvisarIndisponivel(LegendaComando(botao));
    }
}

void TfrmPrincipal_new::ExecutarConfiguracao(const QString& item) {
    const QString nome = item.startsWith(kPrefixoItem) ? NomeSemPrefixo(item, kPrefixoItem) : item;
    auto eh = [&nome](const char* n) {
        return nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    };
    const QString legenda = LegendaComando(nome);
    // A window another area registers under its class; not registered: not built yet.
    const auto abrir = [this, &legenda, &nome](const char* classe) {
        if (const auto fabrica = FComandos->JanelaUnica(QLatin1String(classe))) {
            fabrica(this, nome);
        } else {
            AvisarIndisponivel(legenda);
        }
    };
    if (eh("configCentral")) {
        AbrirCentralConfiguracoes();
    } else if (eh("configEmpresa")) {
        ConfigurarEmpresa();
    } else if (eh("configNFe")) {
        ConfigurarNFe();
    } else if (eh("configContador")) {
        abrir("TfrmContadorCadastro");
    } else if (eh("configBoleto")) {
        abrir("TfrmBoletoConfig");
    } else if (eh("configSobre")) {
        if (FServicos.AbrirSobre) {
            FServicos.AbrirSobre(this);
        } else {
            AvisarIndisponivel(legenda);
        }
    } else if (eh("configSite")) {
        AbrirEnderecoSuporte(QStringLiteral("Site"), false);
    } else if (eh("configEmail")) {
        AbrirEnderecoSuporte(QStringLiteral("Email"), true);
    } else if (eh("configChat")) {
        AbrirEnderecoSuporte(QStringLiteral("Chat"), false);
    } else if (const std::optional<TComandoMenu> comando = ComandoMenu(nome)) {
        ExecutarComando(*comando, legenda);
    } else {
        AvisarIndisponivel(legenda);
    }
}

void TfrmPrincipal_new::AvisarIndisponivel(const QString& legenda) {
    TMensagemControl::ShowInformacao(
        legenda,
        QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(legenda));
}

void TfrmPrincipal_new::AvisarIndisponivelBotao(const QString& botao) {
    AvisarIndisponivel(LegendaComando(botao));
}

// --- special commands ------------------------------------------------------------------

void TfrmPrincipal_new::AbrirCentralConfiguracoes() {
    if (QWidget* aberta = LocalizarJanelaAberta(FServicos.ClasseCentralConfiguracoes)) {
        AtivarAba(aberta);
        return;
    }
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        return;
    }
    if (!FServicos.AbrirCentralConfiguracoes) {
        AvisarIndisponivel(QString::fromUtf8("Central de Configurações"));
        return;
    }
    FServicos.AbrirCentralConfiguracoes(
        this,
        [this] {
            ConfigurarMenusOrdemServico();
            SincronizarMenuLateral();
        },
        [this](const QString& nome) { return ItemMenuDisponivel(nome); });
}

void TfrmPrincipal_new::ConfigurarEmpresa() {
    if (!UsuarioSessao().Master()) {
        TMensagemControl::ShowCaixa(
            QString::fromUtf8("Somente usuários Master podem alterar dados da empresa!"),
            QStringLiteral("Empresa."), MB_ICONINFORMATION);
        return;
    }
    if (QWidget* aberta = LocalizarJanelaAberta(FServicos.ClasseCadastroEmpresa)) {
        AtivarAba(aberta);
        return;
    }
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        return;
    }
    if (!FServicos.AbrirCadastroEmpresaEmAba) {
        AvisarIndisponivel(QStringLiteral("Empresa"));
        return;
    }
    FServicos.AbrirCadastroEmpresaEmAba(this, [this] {
        ConfigurarMenusOrdemServico();
        SincronizarMenuLateral();
    });
}

void TfrmPrincipal_new::ConfigurarNFe() {
    if (!UsuarioSessao().Master()) {
        TMensagemControl::ShowCaixa(
            QString::fromUtf8("Somente usuários Master podem configurar a nota fiscal eletrônica!"),
            QString::fromUtf8("Nota fiscal eletrônica."), MB_ICONINFORMATION);
        return;
    }
    if (const auto fabrica = FComandos->JanelaUnica(QStringLiteral("TfrmNFEletronicaConfig"))) {
        fabrica(this, QStringLiteral("configNFe"));
    } else {
        AvisarIndisponivel(QString::fromUtf8("Nota Fiscal Eletrônica"));
    }
}

void TfrmPrincipal_new::AbrirProgramaIrmao(const QString& legenda, const QString& programa,
                                           bool comToken) {
    const QString pasta = PastaExecutavel();
    if (LocalizarProgramaIrmao(pasta, programa).isEmpty()) {
        TMensagemControl::ShowAviso(
            legenda, QString::fromUtf8("O programa “%1” não foi encontrado na pasta do sistema.")
                         .arg(programa));
        return;
    }
    QStringList argumentos;
    if (comToken) {
        const QString token = TokenExecucao();
        if (token.isEmpty()) {
            TMensagemControl::ShowAviso(
                legenda, QString::fromUtf8("O token de execução dos programas não está "
                                           "configurado (TokenExecucao na seção [CONFIG])."));
            return;
        }
        argumentos.append(token);
    }
    if (!IniciarProgramaIrmao(pasta, programa, argumentos)) {
        TMensagemControl::ShowAviso(
            legenda, QString::fromUtf8("Não foi possível iniciar o programa “%1”.").arg(programa));
    }
}

void TfrmPrincipal_new::BackupDados() {
    DefinirConfirmarAoFechar(false);
    close();
    // The backup program starts whether or not the window closed.
    const QString programa = QStringLiteral("dbbackup.exe");
    if (!IniciarProgramaIrmao(PastaExecutavel(), programa)) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Backup de Dados"),
            QString::fromUtf8("Não foi possível iniciar o programa de backup “%1”.").arg(programa));
    }
}

void TfrmPrincipal_new::SuporteRemoto() {
    const QString programa = QStringLiteral("remotehelp.exe");
    QString pasta = PastaExecutavel();
    if (LocalizarProgramaIrmao(pasta, programa).isEmpty()) {
        pasta = PastaArquivosProgramas();
        if (pasta.isEmpty() || LocalizarProgramaIrmao(pasta, programa).isEmpty()) {
            TMensagemControl::ShowErro(
                QString::fromUtf8("Suporte remoto não foi instalado, entre em contato com a "
                                  "Morlan para efetuar a instalação."));
            return;
        }
    }
    if (!IniciarProgramaIrmao(pasta, programa)) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Suporte Remoto"),
            QString::fromUtf8("Não foi possível iniciar o programa “%1”.").arg(programa));
    }
}

void TfrmPrincipal_new::AbrirEnderecoSuporte(const QString& chave, bool email) {
    const QString endereco = chave == QLatin1String("Chat")
                                 ? TFrmAbertura::EnderecoChatSuporte()
                                 : ConfigINI().ReadString(QStringLiteral("SUPORTE"), chave, {});
    if (endereco.trimmed().isEmpty()) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Suporte"),
            QString::fromUtf8("O endereço de suporte não está configurado (%1 na seção "
                              "[SUPORTE]).")
                .arg(chave));
        return;
    }
    try {
        if (email) {
            AbrirEmail(endereco);
        } else {
            AbrirEnderecoWeb(endereco);
        }
    } catch (const platform::os::LaunchError& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Suporte"), e.Mensagem());
    }
}

// --- menu search -----------------------------------------------------------------------

void TfrmPrincipal_new::edtBuscaMenuPropertiesChange() {
    const QString texto = NormalizarBusca(edtBuscaMenu->text());
    lstBuscaMenu->setUpdatesEnabled(false);
    lstBuscaMenu->clear();
    FLinhasBusca = texto.isEmpty() ? QList<TLinhaBuscaMenu>() : BuscarMenu(*FMapa, texto);
    for (const TLinhaBuscaMenu& linha : FLinhasBusca) {
        lstBuscaMenu->addItem(linha.Texto);
    }
    lstBuscaMenu->setUpdatesEnabled(true);
    const bool comTexto = !texto.isEmpty();
    lstBuscaMenu->setVisible(comTexto && !FLinhasBusca.isEmpty());
    lblNenhumMenu->setVisible(comTexto && FLinhasBusca.isEmpty());
    if (comTexto) {
        PosicionarResultadosBusca();
        pnResultadosBusca->show();
        pnResultadosBusca->raise();
    } else {
        pnResultadosBusca->hide();
    }
}

void TfrmPrincipal_new::PosicionarResultadosBusca() {
    const double escala = logicalDpiX() / 96.0;
    QWidget* centro = pnResultadosBusca->parentWidget();
    const QPoint canto = edtBuscaMenu->mapTo(centro, QPoint(0, edtBuscaMenu->height()));
    // 500 x 150 at 96 DPI, wider when a result's text needs it (within the window), so that
    // no result is cut.
    int largura = qRound(500 * escala);
    if (lstBuscaMenu->isVisibleTo(pnResultadosBusca)) {
        const QFontMetrics medida = lstBuscaMenu->fontMetrics();
        int texto = 0;
        for (int i = 0; i < lstBuscaMenu->count(); ++i) {
            texto = qMax(texto, medida.horizontalAdvance(lstBuscaMenu->item(i)->text()));
        }
        const int extra = 2 * lstBuscaMenu->frameWidth() + 12 +
                          lstBuscaMenu->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          pnResultadosBusca->layout()->contentsMargins().left() +
                          pnResultadosBusca->layout()->contentsMargins().right();
        largura = qMax(largura, texto + extra);
    }
    largura = qMin(largura, qMax(1, centro->width() - canto.x()));
    pnResultadosBusca->setGeometry(canto.x(), canto.y(), largura, qRound(150 * escala));
}

void TfrmPrincipal_new::AbrirLinhaBusca(int linha) {
    if (linha < 0) {
        linha = lstBuscaMenu->currentRow();
    }
    if (linha < 0 || linha >= FLinhasBusca.size()) {
        return;
    }
    const TLinkMenu link = FLinhasBusca.at(linha).Link;
    if (!FMapa->GrupoVisivel(link.Grupo)) {
        return;
    }
    edtBuscaMenu->clear();
    if (!FMenuRecolhido) {
        QTreeWidgetItemIterator it(arvNavegacao);
        for (; *it; ++it) {
            QTreeWidgetItem* no = *it;
            if (no->data(0, kPapelItem).toBool() &&
                no->data(0, kPapelNome).toString() == link.Item &&
                no->data(0, kPapelGrupo).toString() == link.Grupo) {
                for (QTreeWidgetItem* p = no->parent(); p; p = p->parent()) {
                    p->setExpanded(true);
                }
                arvNavegacao->setCurrentItem(no);
                arvNavegacao->scrollToItem(no);
                break;
            }
        }
    }
    ExecutarItemMenu(link.Item);
}

// --- events ----------------------------------------------------------------------------

bool TfrmPrincipal_new::eventFilter(QObject* alvo, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const Qt::KeyboardModifiers mods =
            tecla->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (tecla->key() == Qt::Key_K && mods == Qt::ControlModifier &&
            !QApplication::activeModalWidget()) {
            auto* widget = qobject_cast<QWidget*>(alvo);
            if (widget && widget->window() == this) {
                edtBuscaMenu->setFocus(Qt::ShortcutFocusReason);
                edtBuscaMenu->selectAll();
                return true;
            }
        }
        try {
            if (alvo == edtBuscaMenu) {
                const bool lista = lstBuscaMenu->isVisibleTo(pnResultadosBusca) &&
                                   pnResultadosBusca->isVisibleTo(this) &&
                                   lstBuscaMenu->count() > 0;
                if (tecla->key() == Qt::Key_Down && lista) {
                    lstBuscaMenu->setCurrentRow(0);
                    lstBuscaMenu->setFocus();
                    return true;
                }
                if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && lista) {
                    lstBuscaMenu->setCurrentRow(0);
                    AbrirLinhaBusca(0);
                    return true;
                }
                if (tecla->key() == Qt::Key_Escape) {
                    edtBuscaMenu->clear();
                    return true;
                }
            } else if (alvo == lstBuscaMenu) {
                if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                    AbrirLinhaBusca();
                    return true;
                }
                if (tecla->key() == Qt::Key_Escape) {
                    edtBuscaMenu->clear();
                    edtBuscaMenu->setFocus();
                    return true;
                }
            }
        } catch (...) {
            TMensagemControl::TratarExcecao(this, std::current_exception());
            return true;
        }
    }
    // The filter sees every event of the program: the cast only for mouse buttons.
    auto* barra = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease
                      ? qobject_cast<QTabBar*>(alvo)
                      : nullptr;
    if (barra && barra->parent() == mdiAbas) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        const int indice = barra->tabAt(mouse->position().toPoint());
        const QList<QWidget*> abas = Abas();
        QWidget* janela = indice >= 0 && indice < abas.size() ? abas.at(indice) : nullptr;
        if (tipo == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton && janela) {
            PrepararMenuContextoAbas(janela);
            MenuContextoAbas->exec(mouse->globalPosition().toPoint());
            FHandleAbaMenu = nullptr;
            return true;
        }
        if (tipo == QEvent::MouseButtonRelease && mouse->button() == Qt::MiddleButton && janela &&
            !EhPaginaAbertura(janela)) {
            if (QMdiSubWindow* aba = AbaDaJanela(janela)) {
                aba->close();
            }
            return true;
        }
    }
    return TfrmPrincipalAbas::eventFilter(alvo, evento);
}

bool TfrmPrincipal_new::event(QEvent* evento) {
    if (evento->type() == static_cast<QEvent::Type>(kMensagemLimiteAbas)) {
        FAvisoLimitePendente = false;
        if (LimiteAbasAtingido()) {
            AvisarLimiteAbas();
        }
        return true;
    }
    return TfrmPrincipalAbas::event(evento);
}

bool TfrmPrincipal_new::FocarCampos() {
    if (mdiAbas->activeSubWindow()) {
        return false;
    }
    edtBuscaMenu->setFocus();
    return true;
}

}  // namespace framework
