#pragma once

#include "platform/base/erro.h"

#include "framework/login/core/lista_bancos.h"

#include <QString>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace framework {

class TConfigINI;
class TConfigRegistro;
class TDtmConn;
class TdtmAtualizarBD;

// The chosen database could not be reached or brought to the supported version. The text
// names the address and the underlying error, never a password.
class EConexaoBancoDados : public platform::base::EErro {
public:
    explicit EConexaoBancoDados(const QString& mensagem) : EErro(mensagem) {}
};

enum class TSituacaoEntrada {
    Confirmada,          // the session is started; the window closes with OK
    Erro,                // shown as an error; the window stays open; not an attempt
    TentativaFalhou,     // shown in a box titled "Erro"; one attempt counted
    TentativasEsgotadas  // the same box, then the window closes with Cancel
};

enum class TCampoEntrada { Nenhum, Usuario, Senha, Empresa };

// What the login window does after a confirmation.
struct TRespostaEntradaSistema {
    TSituacaoEntrada Situacao = TSituacaoEntrada::Erro;
    QString Mensagem;
    TCampoEntrada Foco = TCampoEntrada::Nenhum;
    bool LimparSenha = false;
};

// The rules of the login window: the database list, the confirmation with its three
// attempts, and the pointing of the program at the chosen database. The window shows the
// answers and keeps the hourglass cursor around Confirmar.
class TControleEntradaSistema {
public:
    static constexpr int kMaximoTentativas = 3;
    // Title of the box of a failed attempt.
    static inline const QString kTituloFalha = QStringLiteral("Erro");
    static inline const QString kMensagemTentativasEsgotadas = QStringLiteral(
        "Foram 3 tentativas de acesso sem sucesso. Por segurança, o sistema será encerrado.");

    // The key of the stored passwords is read when first needed (default: the setting of
    // the installation, LerChaveSenhas).
    TControleEntradaSistema(TConfigINI& config, TDtmConn& dtmConn, TdtmAtualizarBD& atualizador,
                            TConfigRegistro& registro, std::function<QString()> chave = {});

    // The opening of the window: loads the list (empresas.xml defaults to the program's
    // folder) and clears the attempts.
    void Iniciar(const QString& arquivoEmpresas = {});
    // Reloads the list, also after the connection list window closed.
    void CarregarListaBancos();
    const QVector<TItemBanco>& Itens() const { return FItens; }
    // The user name and the list position remembered from the last login; the position is
    // -1 (nothing selected) when it is outside the list.
    QString UsuarioInicial() const;
    int PosicaoInicial() const;
    int Tentativas() const { return FTentiva; }

    // Writes the address to config.ini, re-points the connection definition and brings the
    // schema to the supported version; any error becomes EConexaoBancoDados.
    void ConectarBancoDados(const QString& servidor, const QString& caminho, int porta);
    // The confirmation with the typed user name and password and the selected position.
    TRespostaEntradaSistema Confirmar(const QString& usuario, const QString& senha, int posicao);

private:
    TRespostaEntradaSistema TentativaFalhou(const QString& mensagem);

    TConfigINI& FConfig;
    TDtmConn& FDtmConn;
    TdtmAtualizarBD& FAtualizador;
    TConfigRegistro& FRegistro;
    std::function<QString()> FChave;
    QString FArquivoEmpresas;
    QVector<TItemBanco> FItens;
    int FTentiva = 0;
};

}  // namespace framework
