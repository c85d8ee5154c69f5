#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

namespace framework {

// The texts with which a registry write fails.
namespace mensagens_cadastro {
inline const QString kRegistroMudou =
    QString::fromUtf8("O registro mudou em outra sessão. Atualize a lista e reabra o cadastro.");
inline const QString kRegistroInterno =
    QString::fromUtf8("Esta operação não é permitida para um registro interno.");
inline const QString kDescricaoJaCadastrada = QString::fromUtf8("Descrição já cadastrada.");
inline const QString kNaoConfirmou =
    QString::fromUtf8("O banco não confirmou a alteração de um registro.");
inline const QString kAindaExiste = QString::fromUtf8("O registro ainda existe após a exclusão.");
inline const QString kDivergem =
    QString::fromUtf8("Os dados gravados divergem dos dados informados.");
inline const QString kIndeterminada = QString::fromUtf8(
    "A confirmação da gravação ficou indisponível. Confira o registro antes de tentar novamente.");
}  // namespace mensagens_cadastro

// One row of a registry's columns (CODIGO, DESCRICAO, ...) by upper-case name, read from a
// query or from the list.
class TLinhaCadastro {
public:
    static TLinhaCadastro DaConsulta(const platform::db::Query& Consulta);
    static TLinhaCadastro DaLista(const platform::db::MemoryTable& Lista);
    QVariant Valor(const QString& Nome) const { return FValores.value(Nome.toUpper()); }
    bool Tem(const QString& Nome) const { return FValores.contains(Nome.toUpper()); }
    void Definir(const QString& Nome, const QVariant& Valor) { FValores[Nome.toUpper()] = Valor; }

private:
    QHash<QString, QVariant> FValores;
};

// The SQL of a registry, built from its definition (names checked as plain identifiers;
// every value a parameter).
class TComandosCadastro {
public:
    explicit TComandosCadastro(const TConfiguracaoGravacaoFireDAC& Definicao);

    const TConfiguracaoGravacaoFireDAC& Definicao() const { return FDef; }
    // "select ... as CODIGO, ... as DESCRICAO ..." + Adicionais + " from " + table.
    QString Colunas(const QString& Adicionais) const;
    // " where KEY = :CHAVE" (+ " and PARENT = :CHAVEPAI") + Adicional.
    QString FiltroChave(const QString& Adicional) const;
    // The code as the key column takes it: an integer for numeric codes, else the text.
    QVariant CodigoParaBanco(const QString& Codigo) const;
    void DefinirChave(platform::db::Query& Consulta, const TCamposCadastro& Campos) const;
    TCamposCadastro LerCampos(const TLinhaCadastro& Linha) const;
    bool Protegido(const TLinhaCadastro& Linha) const;
    // The next generated key: the larger of the table's maximum and the generator, plus one;
    // the generator ends on it. Without a generator the maximum plus one (the caller holds
    // the table reservation).
    QString ProximoCodigo(platform::db::Connection& Conexao) const;
    bool PrecisaReserva(TAcaoCadastroSimples Acao) const;
    // Refuses (TextEncodingError) texts that the connection's character set cannot hold, before
    // anything is written or a key is taken.
    void VerificarTextos(const TCamposCadastro& Dados, const QString& CharSet) const;

    // The delete, update or insert statement. Ajustar sees the column, parameter and
    // assignment lists before the parent and initial-value entries are added.
    QString Comando(TAcaoCadastroSimples Acao, const QString& FiltroChave,
                    const std::function<void(QString&, QString&, QString&)>& Ajustar) const;
    // :CODIGO, :DESCRICAO, ... of an insert or update; the key of the filter from Original.
    void DefinirParametros(platform::db::Query& Consulta, TAcaoCadastroSimples Acao,
                           const TCamposCadastro& Original, const TCamposCadastro& Dados) const;

private:
    TConfiguracaoGravacaoFireDAC FDef;
};

}  // namespace framework
