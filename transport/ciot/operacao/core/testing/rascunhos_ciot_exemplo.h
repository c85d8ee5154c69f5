#pragma once

// The drafts the CIOT tests start from (test support, header only): a full-load operation every
// channel accepts, a fractioned draft of configuration 1 that passes the draft rules, and the
// Pamcard complements of an accepted declaration.

#include "transport/ciot/operacao/core/operacao_ciot.h"

namespace transport::teste_operacao {

// A full-load operation every channel accepts: one driver, no implement, no document.
inline TRascunhoCIOT RascunhoLotacaoExemplo() {
    TRascunhoCIOT r;
    r.Id = 10;
    r.Configuracao = 1;
    r.Modalidade = kModalidadeLotacaoCIOT;
    r.DocumentoContratante = QStringLiteral("11444777000161");
    r.DocumentoContratado = QStringLiteral("11222333000181");
    r.DocumentoFavorecido = QStringLiteral("11222333000181");
    r.RNTRC = QStringLiteral("12345678");
    r.Placa = QStringLiteral("ABC1D23");
    r.Eixos = 3;
    r.Motoristas = {
        {QStringLiteral("52998224725"), QStringLiteral("Ana"), QStringLiteral("12345678901")}};
    r.MunicipioOrigem = 3550308;
    r.MunicipioDestino = 3304557;
    r.Distancia = *Currency::Parse(QStringLiteral("120"));
    r.Inicio = 46400.5;
    r.Fim = 46401.5;
    r.NaturezaCarga = QStringLiteral("0001");
    r.Peso = *Currency::Parse(QStringLiteral("1000"));
    r.MeioPagamento = QStringLiteral("CONTA CORRENTE");
    r.Frete = *Currency::Parse(QStringLiteral("1500"));
    r.ValorPagamento = *Currency::Parse(QStringLiteral("1500"));
    return r;
}

// A fractioned draft of configuration 1 that passes the draft rules: one driver, one NF-e; the
// full-load one with its own modality, weights, values, dates, driver and document.
inline TRascunhoCIOT RascunhoFracionadoExemplo() {
    TRascunhoCIOT r = RascunhoLotacaoExemplo();
    r.Id = 0;
    r.Modalidade = kModalidadeFracionadaCIOT;
    r.NCM = QStringLiteral("10063021");
    r.CEPOrigem = QStringLiteral("01310100");
    r.CEPDestino = QStringLiteral("20040002");
    r.Peso = *Currency::Parse(QStringLiteral("12345,6789"));
    r.Distancia = *Currency::Parse(QStringLiteral("430"));
    r.Frete = *Currency::Parse(QStringLiteral("1500,50"));
    r.ValorPagamento = *Currency::Parse(QStringLiteral("1500,50"));
    r.Inicio = 46753.5;
    r.Fim = 46754.75;
    r.Motoristas = {{QStringLiteral("52998224725"), QStringLiteral("Ana Motorista"),
                     QStringLiteral("12345678900")}};
    r.Documentos = {{QStringLiteral("NFE"),
                     QStringLiteral("35270111222333000181550010000001231123456789"),
                     {},
                     {}}};
    return r;
}

// The Pamcard complements of an accepted declaration, but for its key (matrix, unit and
// reference).
inline void PreencherComplementosPamcard(TComplementosPamcardCIOT& c) {
    c.TipoCarga = "5";
    c.CategoriaVeiculo = "07";
    c.NomeFavorecido = "Transportes";
    c.Logradouro = "Rua A";
    c.NumeroEndereco = "10";
    c.Bairro = "Centro";
    c.CEP = "01310100";
    c.MunicipioEndereco = 3550308;
    c.DDD = 11;
    c.Telefone = 33334444;
    c.TipoItemFrete = 1;
    c.MeioPagamento = 1;
    c.Banco = "001";
    c.Agencia = "1234";
    c.Conta = "12345";
}

}  // namespace transport::teste_operacao
