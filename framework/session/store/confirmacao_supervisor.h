#pragma once

#include <QString>
#include <functional>

namespace framework {

class TConfigRegistro;

// What ConfirmarSupervisor does before any dialog.
enum class TPreparoSupervisor {
    Dispensada,     // the company does not require it: the answer is true, no dialog
    SemSupervisor,  // no supervisor or administrator registered: a box, the answer false
    ExibirDialogo   // the dialog runs; the answer is whether it closed with OK
};

inline const QString kTituloSemSupervisor = QStringLiteral("Supervisor");
inline const QString kMensagemSemSupervisor =
    QStringLiteral("Nenhum supervisor cadastrado. Fale com o Administrador do sistema.");
inline const QString kTituloConfirmacaoSupervisor = QStringLiteral("Confirmação do Supervisor");

// With RespeitarConfiguracao the company setting EMP_CONFIRMASUPERVISOR must be "S" for
// the confirmation to be asked at all; then at least one user of type "S" or "M" must
// exist.
TPreparoSupervisor PrepararConfirmacaoSupervisor(bool RespeitarConfiguracao);

enum class TSituacaoConfirmacao {
    Confirmada,          // the dialog closes with OK
    Erro,                // shown as an error; the dialog stays open; not an attempt
    TentativaFalhou,     // shown in a box titled "Erro"; one failure counted
    TentativasEsgotadas  // the same box, then the dialog closes with Cancel
};

struct TRespostaConfirmacao {
    TSituacaoConfirmacao Situacao = TSituacaoConfirmacao::Erro;
    QString Mensagem;
    bool LimparSenha = false;  // and the focus goes to the user name
};

// The rules of the supervisor confirmation dialog: a second person types their name and
// password. One object per dialog, so the failures start at 0 for each.
class TConfirmacaoSupervisor {
public:
    static constexpr int kMaximoFalhas = 3;

    // aVerificarUsuario: any registered user may confirm; aVerificarAdmin: the user must be
    // an administrator ("M") or supervisor ("S"); aLogon: a confirmation also starts the
    // session as that user. The key of the stored passwords defaults to LerChaveSenhas.
    TConfirmacaoSupervisor(bool aVerificarUsuario, bool aVerificarAdmin, bool aLogon,
                           TConfigRegistro& registro, std::function<QString()> chave = {});

    // The name the dialog starts with (UltimoUsuario).
    QString UsuarioInicial() const;
    // The confirm button is enabled only with both fields filled.
    static bool PodeConfirmar(const QString& usuario, const QString& senha);
    TRespostaConfirmacao Confirmar(const QString& usuario, const QString& senha);

    int UsuarioConfirmado() const { return FUsuarioConfirmado; }
    int Falhas() const { return FFalhas; }

private:
    TRespostaConfirmacao Falhou(const QString& mensagem);

    bool FVerificarUsuario;
    bool FVerificaAdmin;
    bool FLogon;
    TConfigRegistro& FRegistro;
    std::function<QString()> FChave;
    int FUsuarioConfirmado = 0;
    int FFalhas = 0;
};

}  // namespace framework
