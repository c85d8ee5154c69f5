#pragma once

// What the writer tests of the operators share: the frame over its own model with one
// operator's writer, a golden case and a moment of the local clock.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>

#include "platform/base/date_time.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw.h"

namespace transport::ciot::teste {

// The frame over its own model, with the operator's writer chosen.
struct TEscritaIntegradora {
    TCIOT ciot;
    TCIOTW frame{&ciot};
    explicit TEscritaIntegradora(TCIOTIntegradora integradora) {
        frame.SetIntegradora(integradora);
    }
    dfe::TGerador& Gerador() { return frame.CIOTWClass().Gerador(); }
    bool Gerar(TpOperacao op) {
        ciot.Integradora().Operacao = op;
        return frame.GerarXml();
    }
    QString Alertas() { return Gerador().ListaDeAlertas.join('\n'); }
};

// A golden case: its name, the operation, how the model is filled, what GerarXml answers and
// the request expected.
template <class Esperado>
struct TCasoGolden {
    const char* nome;
    TpOperacao operacao;
    std::function<void(TCIOT&)> preencher;
    bool resultado;
    Esperado esperado;
};

// Fills the model as the case says and writes its request: GerarXml answers as the case
// expects (the alerts told otherwise).
template <class Escrita, class Esperado>
void GerarCaso(Escrita& e, const TCasoGolden<Esperado>& c) {
    c.preencher(e.ciot);
    EXPECT_EQ(e.Gerar(c.operacao), c.resultado) << e.Alertas().toStdString();
}

inline TDateTime Em(int a, int m, int d, int h = 0, int min = 0) {
    return platform::base::DateTimeToTDateTime(QDateTime(QDate(a, m, d), QTime(h, min)));
}

// A bank account: the payments' one at bank 341 unless told otherwise.
inline void PreencherConta(TInformacoesBancarias& b, tpTipoConta tipo, const char* banco = "341",
                           const char* agencia = "1234", const char* conta = "56789-0") {
    b.InstituicaoBancaria = banco;
    b.Agencia = agencia;
    b.Conta = conta;
    b.TipoConta = tipo;
}

}  // namespace transport::ciot::teste
