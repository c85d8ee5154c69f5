#pragma once

#include "platform/db/cached_updates.h"
#include "platform/db/memory_table.h"
#include "registrations/carriers/core/transportadora_gravacao.h"
#include "registrations/suppliers/store/sessao_cadastro_endereco.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace platform::db {
class Connection;
}  // namespace platform::db

namespace registrations {

// The edit session of one carrier with its vehicles, written as the supplier session writes
// (cached rows matched on every column as read, a re-read with lock before a deletion, a
// read-back before the commit, a recovery read after a lost commit), without a table
// reservation nor a duplicate document check: two carriers may share a document.
class TTransportadoraSessaoFireDAC : public TSessaoCadastroEndereco,
                                     public IGravacaoTransportadora {
public:
    explicit TTransportadoraSessaoFireDAC(const QString& DefinicaoConexao);

    // The states and the cities of a state; the connection is left offline.
    void CarregarCatalogos(platform::db::MemoryTable& UF, platform::db::MemoryTable& Cidades);

    // The carrier of that code with its vehicles (the master stays empty when it is not
    // there), or a new carrier ("F") for code 0.
    void Abrir(int Codigo) override;
    // Runs the carrier and vehicle validations on the rows changed (a failure raises its
    // text).
    void EncerrarEdicao() override;
    void Excluir();
    TResultadoGravacaoTransportadora Gravar() override;

    platform::db::CachedTable& Transportadora() { return FMestre; }
    platform::db::CachedTable& Veiculos() { return FDetalhe; }
    void DefinirValor(const QString& Coluna, const QVariant& Valor) override;
    // A new vehicle row of the open carrier (state "MG").
    int AdicionarVeiculo(const QString& Placa = {});
    void ExcluirVeiculo(int Linha);
    int QuantidadeVeiculos() const { return FDetalhe.RowCount(); }

private:
    QString Texto(const QString& Coluna) const { return TextoMestre(Coluna); }
    void ValidarTransportadora() const;
    void VerificarExclusao();
    void Aplicar() override;

    QString FNomeExcluido;  // the deleted carrier's name, for the conflict text
    int FQuantidadeVeiculosOriginal = 0;
};

// The carrier list: code, legal name, document, phone, city and state, by legal name.
void CarregarListaTransportadoras(platform::db::Connection& Conexao,
                                  platform::db::MemoryTable& Destino);

}  // namespace registrations
