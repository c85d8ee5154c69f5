#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace registrations {

// What a customer object holds beyond its code, description and remarks.
struct TDadosObjetoCliente {
    int CodigoCliente = 0;  // 0: no customer
    QDateTime DataCadastro;
    QString Situacao;  // "S" active, "N" inactive
    QString Modelo;
    QString Serie;
    QString Identificador;
};

// An item a customer brings in for service.
struct TRegistroClienteObjeto {
    QString Codigo;
    QString Descricao;
    TDadosObjetoCliente ObjetoCliente;
    QString Observacao;
};

inline const QString kMenuObjetos = QStringLiteral("btnObjetos");
inline constexpr int kLimiteDescricaoObjeto = 100;
inline const QString kDataCadastroObjetoPreservada =
    QStringLiteral("A data de cadastro do objeto deve ser preservada.");
inline const QString kSituacaoObjetoInvalida =
    QStringLiteral("Selecione uma situação válida para o objeto.");
inline const QString kTamanhoIdentificacaoObjeto =
    QStringLiteral("Modelo, série e identificador devem ter até 50 caracteres.");
inline const QString kTamanhoObservacaoObjeto =
    QStringLiteral("A observação do objeto deve ter até 1.000 caracteres.");

// "Objetos de Cliente" on TB_CLIENTE_OBJETO (key the highest plus one, description DESCRICAO,
// remarks OBSERVACAO of 1,000 characters).
framework::TConfiguracaoGravacaoFireDAC DefinicaoObjetosCliente();

// The version of the objects' list, raised after every committed write of the repository.
std::uint64_t VersaoListaObjetosCliente();
std::uint64_t IncrementarVersaoListaObjetosCliente();

// A new object: active, registered today, no customer.
TRegistroClienteObjeto NovoObjetoCliente(const QDate& Hoje = QDate::currentDate());
bool IdentificarObjetoCliente(const TRegistroClienteObjeto& Registro);
QString DescreverObjetoCliente(const TRegistroClienteObjeto& Registro);
// The object's own rules, the first failing one: the registration date kept (and set), the
// situation "S" or "N", model, serial and identifier up to 50, remarks up to 1,000.
QString ValidarObjetoCliente(const TRegistroClienteObjeto& Dados,
                             const TRegistroClienteObjeto& Original, bool Editando);
// Nothing for a deletion; otherwise the description and then the object's rules.
QString ValidarRegistroObjeto(framework::TAcaoCadastroSimples Acao,
                              const TRegistroClienteObjeto& Original,
                              TRegistroClienteObjeto& Dados);
bool ObjetosClienteIguais(const TRegistroClienteObjeto& A, const TRegistroClienteObjeto& B);

}  // namespace registrations
