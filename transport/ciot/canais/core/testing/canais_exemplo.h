#pragma once

// What the CIOT channel tests share: an operation every channel accepts, as the sending flow
// hands it over, and the workstation access of the library's test certificates.

#include <QFile>
#include <functional>
#include <string>

#include "platform/base/erro.h"
#include "transport/ciot/canais/core/acesso_canal_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/library/testing/ciot_envio_teste.h"
#include "transport/ciot/operacao/core/testing/rascunhos_ciot_exemplo.h"
#include "transport/testing/erro_transporte_teste.h"

namespace transport::teste_canais {

using teste_operacao::PreencherComplementosPamcard;

inline Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// The message of the error the call raised; "<aceito>" when it raised none.
inline std::string Erro(const std::function<void()>& f) {
    return transport::teste::Erro<platform::base::EErro>(f, QStringLiteral("<aceito>"))
        .toStdString();
}

// The company of the library's test certificate.
inline const QString kDeclarante = QStringLiteral("11222333000181");

inline TTentativaCIOT Tentativa(const QString& canal) {
    TTentativaCIOT t;
    t.Acao = TAcaoEnvioCIOT::aeDeclarar;
    t.Canal = canal;
    t.Ambiente = "H";
    t.Conta = "Conta";
    t.Gerador = kDeclarante;
    t.Referencia = "123456789012";
    t.TentadoEm = 46753.5;
    t.Ano = 2028;
    t.Veiculos = 2;
    t.Trechos = 1;
    t.Pagamentos = 1;
    // The full load every channel accepts, with an implement, the CEPs and its own dates.
    TRascunhoCIOT& r = t.Operacao;
    r = teste_operacao::RascunhoLotacaoExemplo();
    r.Revisao = 2;
    r.Eixos = 2;
    r.Implementos = {{0, "DEF4G56", "SP", "12345678901", "87654321", 2}};
    r.CEPOrigem = "01310100";
    r.CEPDestino = "20040002";
    r.Inicio = 46753.5;
    r.Fim = 46754.5;
    if (canal == kCanalANTT) {
        t.Certificado = ciot::testing::PkiTesteCIOT().valido.numeroSerie;
        t.Complementos.Identificador = t.Referencia;
        t.Complementos.Destinatario = "52998224725";
        t.Complementos.TipoCarga = "5";
        t.Complementos.Banco = "001";
        t.Complementos.Agencia = "1234";
        t.Complementos.Conta = "12345-6";
        t.Complementos.CodigoPagamento = "PG1";
        t.Complementos.ConfirmouPagamento = true;
    } else {
        t.Certificado = "login-efrete";
        t.Matriz = kDeclarante;
        t.Integrador = "INTEGRADOR";
        t.Referencia = "ABCDEF0123456789ABCDEF01234567";
        TComplementosEFreteCIOT& e = t.ComplementosEFrete;
        e.Matriz = kDeclarante;
        e.Integrador = "INTEGRADOR";
        e.Referencia = t.Referencia;
        e.DocumentoViagem = "DV1";
        e.Destinatario = "52998224725";
        e.Embalagem = "Caixa";
        e.TipoCarga = "5";
        e.ReferenciaPagamento = "Q1";
        e.DataLiberacao = 46754;
        e.Banco = "001";
        e.Agencia = "1234";
        e.Conta = "12345";
    }
    return t;
}

// The library's test certificates and CA; the address table given.
inline TAcessoCanalCIOT Acesso(const QString& arquivoServicos = {}) {
    ciot::testing::PkiCIOT& pki = ciot::testing::PkiTesteCIOT();
    TAcessoCanalCIOT a;
    a.ArquivoServicos = arquivoServicos;
    a.PastaCertificados = pki.clientes.Pasta();
    a.ArquivoCA = pki.servidor.CaFile();
    a.SenhaCertificado = [](const QString&) { return QByteArray("senha123"); };
    return a;
}

// A workstation's address table pointing the Pamcard service at this base, written to the file.
inline QString ArquivoServicosPamcard(const QString& arquivo, const QString& base) {
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(("[CIOT_XX_H]\nPamcard_5.00=" + base + "/sistemapamcard/services/WSTransacional\n")
                .toUtf8());
    f.close();
    return arquivo;
}

}  // namespace transport::teste_canais
