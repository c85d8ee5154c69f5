/*
 * Defines how operators and waiters are stored, what a new one starts with, and what must hold
 * before a write. Both rules first collect the missing fields into one message, then check the
 * password length, and return an empty string when the record is accepted. They part on the
 * password: an operator's is rewritten in the caller's record without trailing spaces, a waiter's
 * is left untouched.
 */
#include "registrations/registries/core/operador.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TCampoObrigatorio;

framework::TDefinicaoCadastro DefinicaoCadastroOperadores() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Operadores");
    d.Tabela = QStringLiteral("TBOPERADOR");
    d.Chave = QStringLiteral("OPE_IDOPERADOR");
    d.Descricao = QStringLiteral("OPE_NOME");
    d.Gerador = QStringLiteral("GEN_TBOPERADOR_ID");
    d.Regras.Perfil = framework::TPerfilCadastro::pcOperador;
    d.Regras.LimiteDescricao = kLimiteNomeOperador;
    return d;
}

framework::TDefinicaoCadastro DefinicaoCadastroGarcons() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Garçons");
    d.Tabela = QStringLiteral("TB_GARCOM");
    d.Chave = QStringLiteral("ID_GARCOM");
    d.Descricao = QStringLiteral("NOME");
    d.Gerador = QStringLiteral("GEN_TB_GARCOM");
    d.Regras.Perfil = framework::TPerfilCadastro::pcGarcom;
    d.Regras.LimiteDescricao = kLimiteNomeGarcom;
    return d;
}

TRegistroOperador NovoOperador() {
    TRegistroOperador r;
    // Password and name stay empty, so a new operator fails PrepararOperador until both are
    // filled.
    r.TipoOperador = QStringLiteral("O");
    return r;
}

bool IdentificarOperador(const TRegistroOperador& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverOperador(const TRegistroOperador& Dados) {
    return Dados.Descricao;
}

QString PrepararOperador(TAcaoCadastroSimples Acao, const TRegistroOperador&,
                         TRegistroOperador& Dados) {
    // Leaving here also keeps the password of a record being deleted unmodified.
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    const QString& t = Dados.TipoOperador;
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // The password is trimmed only to test for blanks, so three spaces count as missing. A type
    // outside the three letters, including a lower-case "o", is reported as a missing field too.
    const QString msg = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteNomeOperador,
        {TCampoObrigatorio::Criar(QStringLiteral("Senha"), !Dados.Senha.trimmed().isEmpty()),
         TCampoObrigatorio::Criar(
             QStringLiteral("Tipo de operador"),
             t == QLatin1String("S") || t == QLatin1String("O") || t == QLatin1String("V"))});
    if (!msg.isEmpty())
        return msg;
    // Measured before the trailing spaces go, so "12345  " is refused with seven characters
    // although five would remain.
    if (Dados.Senha.size() > kLimiteSenhaOperador)
        return QString::fromUtf8("A senha deve ter até seis caracteres.");
    // Only spaces at the end are removed: "abc   " becomes "abc" and "  ab" stays as it is. The
    // blank check above guarantees a character that is not a space, so the password cannot end up
    // empty.
    while (!Dados.Senha.isEmpty() && Dados.Senha.back() == QLatin1Char(' '))
        Dados.Senha.chop(1);
    return {};
}

TRegistroGarcom NovoGarcom() {
    TRegistroGarcom r;
    // The struct defaults these permissions to false; a waiter created here starts with them
    // granted.
    r.PodeCancelar = r.PodeTransferir = r.PodeReimprimir = true;
    return r;
}

bool IdentificarGarcom(const TRegistroGarcom& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverGarcom(const TRegistroGarcom& Dados) {
    return Dados.Descricao;
}

QString PrepararGarcom(TAcaoCadastroSimples Acao, const TRegistroGarcom&, TRegistroGarcom& Dados) {
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // A password of blanks alone is refused, but blanks around other characters are kept and count
    // towards the limit below.
    const QString msg = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteNomeGarcom,
        {TCampoObrigatorio::Criar(QStringLiteral("Senha"), !Dados.Senha.trimmed().isEmpty())});
    if (!msg.isEmpty())
        return msg;
    if (Dados.Senha.size() > kLimiteSenhaGarcom)
        return QString::fromUtf8("A senha deve ter até 100 caracteres.");
    return {};
}

}  // namespace registrations
