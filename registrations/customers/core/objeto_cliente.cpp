/*
 * Holds the rules of a customer's object: how its table is saved, what a new one starts with, what
 * is checked before a write and when two records are equal. ValidarRegistroObjeto checks the
 * description first and then hands over to ValidarObjetoCliente; both return the first failing
 * message, or an empty text when nothing fails. The list version is kept by the framework under
 * one key.
 */
#include "registrations/customers/core/objeto_cliente.h"

#include "framework/cadastro/core/identificacao_cadastro.h"
#include "framework/cadastro/core/versao_lista_cadastro.h"

namespace registrations {

namespace {

// Reading and raising the version must use this same key, or a reader would miss the change.
const QString kRegistroObjetos = QStringLiteral("TB_CLIENTE_OBJETO");

// Two unset dates count as the same and a set one never equals an unset one; only two valid dates
// are compared as instants.
bool MesmoMomento(const QDateTime& A, const QDateTime& B) {
    if (!A.isValid() || !B.isValid())
        return A.isValid() == B.isValid();
    return A == B;
}

}  // namespace

framework::TConfiguracaoGravacaoFireDAC DefinicaoObjetosCliente() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QStringLiteral("Objetos de Cliente");
    d.Tabela = QStringLiteral("TB_CLIENTE_OBJETO");
    d.Chave = QStringLiteral("ID_CLIENTE_OBJETO");
    d.Descricao = QStringLiteral("DESCRICAO");
    d.Observacao = QStringLiteral("OBSERVACAO");
    // The same 1000 is checked in ValidarObjetoCliente and quoted in its message, so the three
    // change together.
    d.LimiteObservacao = 1000;
    return d;
}

std::uint64_t VersaoListaObjetosCliente() {
    return framework::VersaoListaCadastro(kRegistroObjetos);
}

std::uint64_t IncrementarVersaoListaObjetosCliente() {
    return framework::IncrementarVersaoListaCadastro(kRegistroObjetos);
}

TRegistroClienteObjeto NovoObjetoCliente(const QDate& Hoje) {
    TRegistroClienteObjeto r;
    r.ObjetoCliente.Situacao = QStringLiteral("S");
    // Midnight of Hoje; a null Hoje gives an invalid date, which ValidarObjetoCliente refuses.
    r.ObjetoCliente.DataCadastro = QDateTime(Hoje, QTime(0, 0));
    return r;
}

bool IdentificarObjetoCliente(const TRegistroClienteObjeto& Registro) {
    return !Registro.Codigo.isEmpty();
}

QString DescreverObjetoCliente(const TRegistroClienteObjeto& Registro) {
    return Registro.Descricao;
}

QString ValidarObjetoCliente(const TRegistroClienteObjeto& Dados,
                             const TRegistroClienteObjeto& Original, bool Editando) {
    const TDadosObjetoCliente& d = Dados.ObjetoCliente;
    // The original date matters only when editing; for a new object any valid date passes.
    if (!d.DataCadastro.isValid() ||
        (Editando && !MesmoMomento(d.DataCadastro, Original.ObjetoCliente.DataCadastro)))
        return kDataCadastroObjetoPreservada;
    if (d.Situacao != QLatin1String("S") && d.Situacao != QLatin1String("N"))
        return kSituacaoObjetoInvalida;
    if (d.Modelo.size() > 50 || d.Serie.size() > 50 || d.Identificador.size() > 50)
        return kTamanhoIdentificacaoObjeto;
    if (Dados.Observacao.size() > 1000)
        return kTamanhoObservacaoObjeto;
    return {};
}

QString ValidarRegistroObjeto(framework::TAcaoCadastroSimples Acao,
                              const TRegistroClienteObjeto& Original,
                              TRegistroClienteObjeto& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    const QString m = framework::ValidarIdentificacao(id, false, kLimiteDescricaoObjeto);
    if (!m.isEmpty())
        return m;
    return ValidarObjetoCliente(Dados, Original, Acao == framework::TAcaoCadastroSimples::csEditar);
}

// Compares every field of the record, so a field added to it must be added here too, or a change
// in it alone would go unnoticed.
bool ObjetosClienteIguais(const TRegistroClienteObjeto& A, const TRegistroClienteObjeto& B) {
    const TDadosObjetoCliente& a = A.ObjetoCliente;
    const TDadosObjetoCliente& b = B.ObjetoCliente;
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Observacao == B.Observacao &&
           a.CodigoCliente == b.CodigoCliente && MesmoMomento(a.DataCadastro, b.DataCadastro) &&
           a.Situacao == b.Situacao && a.Modelo == b.Modelo && a.Serie == b.Serie &&
           a.Identificador == b.Identificador;
}

}  // namespace registrations
