#pragma once

// What the tests of the CT-e and MDF-e components' document lists share: the component set up
// for Sao Paulo with a services table, the official schemas and the signing libraries, saving
// nothing; a signed text changed and loaded that no longer verifies; and an emptied list whose
// signature check names the empty list.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "dfe/codes/core/conversao.h"
#include "transport/testing/assinante_transporte_teste.h"

namespace transport::teste {

template <class Componente>
void ConfigurarComponenteLista(Componente& fx, const QStringList& servicos,
                               dfe::TFxTipoAmbiente ambiente, const QString& pastaSchemas) {
    auto& c = fx.Configuracoes();
    c.WebServices().Params = servicos;
    c.WebServices().SetUF(QStringLiteral("SP"));
    c.WebServices().Ambiente = ambiente;
    c.Arquivos().SetPathSchemas(pastaSchemas);
    c.Arquivos().Salvar = false;
    BibliotecasAssinatura(fx.SSL());
}

// The changed text loaded as a new item of the list fails its signature check, the failure
// named from prefixo on.
template <class Lista>
void ConferirAlteradoNaoVerifica(Lista& lista, const QString& alterado, const QString& prefixo) {
    auto& outro = lista.Add();
    outro.LerXML(alterado);
    EXPECT_FALSE(outro.VerificarAssinatura());
    EXPECT_TRUE(outro.ErroValidacao.startsWith(prefixo)) << outro.ErroValidacao.toStdString();
}

// The emptied list's check (external or not) fails with nenhum.
template <class Lista>
void ConferirListaVazia(Lista& lista, bool externa, const QString& nenhum) {
    QString erros;
    lista.Clear();
    EXPECT_FALSE(externa ? lista.VerificarAssinaturaExterna(erros)
                         : lista.VerificarAssinatura(erros));
    EXPECT_EQ(erros, nenhum);
}

}  // namespace transport::teste
