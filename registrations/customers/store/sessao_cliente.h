#pragma once

#include "platform/db/cached_updates.h"
#include "registrations/customers/core/cliente_importacao.h"
#include "registrations/customers/store/sessao_mestre_detalhe.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

namespace registrations {

// The customer writer of the migration: one customer with its phones in cached tables,
// the sheet's values applied, the row checked as the customer rules demand, written and read
// back column by column. All customers of one import share one transaction with TBCLIENTE
// and TB_CLIENTE_GRUPO reserved. It also saves one customer edited through its tables.
class TClienteSessaoFireDAC : public TSessaoMestreDetalhe,
                              public IImportacaoCliente,
                              public IGravacaoCliente {
public:
    // ValidarCadastro: the full registration rules ([CLIENTES] ValidarCadastro).
    TClienteSessaoFireDAC(bool ValidarCadastro, const QString& DefinicaoConexao);

    // The customer of that code with its phones, or a new customer with the defaults (its
    // code taken from the generator at once) for code 0.
    void Abrir(int Codigo);
    // Checks the customer row and the phone rows that changed (a failure raises its text).
    void EncerrarEdicao() override;

    void IniciarImportacao() override;
    int LocalizarDocumentoImportado(const QString& Documento, int& Quantidade) override;
    void Importar(int Codigo, const TDadosImportacaoCliente& Dados) override;
    void ConfirmarImportacao() override { ConfirmarImportacaoAberta(); }
    void ReverterImportacao() override { ReverterImportacaoAberta(); }

    TResultadoGravacaoCliente Gravar() override;

    platform::db::CachedTable& Cliente() { return FMestre; }
    platform::db::CachedTable& Telefones() { return FDetalhe; }
    QVariant Valor(const QString& Coluna) const { return ValorMestre(Coluna); }
    void DefinirValor(const QString& Coluna, const QVariant& Valor);

private:
    QString Texto(const QString& Coluna) const { return TextoMestre(Coluna); }
    void CarregarTamanhos();
    void ValidarCliente() const;
    void ValidarTelefones() const;
    void VerificarTextos() const;
    void VerificarDocumentoDuplicado() override;
    int ResolverGrupo(const QString& Grupo);
    void Aplicar() override;

    QHash<QString, int> FTamanhos;  // "TABLE.COLUMN" -> declared length of its text
    bool FValidarCadastro = false;
};

}  // namespace registrations
