#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A point-of-sale operator. The password is kept as the point-of-sale program reads it (as
// typed, without trailing blanks) and never goes to a log, a message or the list.
struct TRegistroOperador {
    QString Codigo;
    QString Descricao;
    QString Senha;
    QString TipoOperador;  // "S" supervisor, "O" operator, "V" salesperson
};

// A waiter; the password is stored exactly as typed.
struct TRegistroGarcom {
    QString Codigo;
    QString Descricao;
    QString Senha;
    bool PodeCancelar = false;
    bool PodeTransferir = false;
    bool PodeReimprimir = false;
};

inline const QString kMenuOperador = QStringLiteral("btnCadPDVOperador");
inline const QString kMenuGarcom = QStringLiteral("btnCadGarcom");
inline constexpr int kLimiteNomeOperador = 30;
inline constexpr int kLimiteSenhaOperador = 6;
inline constexpr int kLimiteNomeGarcom = 100;
inline constexpr int kLimiteSenhaGarcom = 100;

framework::TDefinicaoCadastro DefinicaoCadastroOperadores();
framework::TDefinicaoCadastro DefinicaoCadastroGarcons();

TRegistroOperador NovoOperador();
bool IdentificarOperador(const TRegistroOperador& Dados);
QString DescreverOperador(const TRegistroOperador& Dados);
// Name, password and type required (listed together); the password at most six characters
// as typed, then saved without its trailing blanks.
QString PrepararOperador(framework::TAcaoCadastroSimples Acao, const TRegistroOperador& Original,
                         TRegistroOperador& Dados);

TRegistroGarcom NovoGarcom();
bool IdentificarGarcom(const TRegistroGarcom& Dados);
QString DescreverGarcom(const TRegistroGarcom& Dados);
// Name and password required; the password at most 100 characters, saved as typed.
QString PrepararGarcom(framework::TAcaoCadastroSimples Acao, const TRegistroGarcom& Original,
                       TRegistroGarcom& Dados);

}  // namespace registrations
