/*
 * Builds the people, titles and beneficiary that the layout tests share, and passes remittances
 * and returns through memory buffers instead of files. A test fills a component's beneficiary,
 * adds titles and payers, then writes a remittance or feeds a return, which Trocar can alter
 * first. The values are fixed, so output compared byte for byte stays the same from run to run.
 */
#include "banking/testing/titulos_teste.h"

#include <QBuffer>
#include <QList>

namespace banking::testing {

QDateTime RelogioFixo() {
    return QDateTime(QDate(2025, 3, 10), QTime(14, 30, 15));
}

TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateToTDateTime(QDate(ano, mes, dia));
}

void PagadorPessoaFisica(TFxSacado& s, const Endereco& e) {
    s.TipoPessoa = pFisica;
    s.NomeSacado = QStringLiteral("José Ninguém");
    s.CNPJCPF = QStringLiteral("123.456.789-09");
    s.Logradouro = QStringLiteral("Rua A");
    s.Numero = QStringLiteral("10");
    s.Bairro = QStringLiteral("Centro");
    s.Cidade = QString::fromUtf8(e.cidade);
    s.UF = QString::fromUtf8(e.uf);
    s.CEP = QString::fromUtf8(e.cep);
}

void PagadorPessoaJuridica(TFxSacado& s, const Endereco& e) {
    s.TipoPessoa = pJuridica;
    s.NomeSacado = QStringLiteral("Ana Paula Comércio");
    s.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    s.Logradouro = QStringLiteral("Av. Brasil");
    s.Numero = QStringLiteral("200");
    s.Bairro = QStringLiteral("Centro");
    s.Cidade = QString::fromUtf8(e.cidade);
    s.UF = QString::fromUtf8(e.uf);
    s.CEP = QString::fromUtf8(e.cep);
}

void DefinirAvalista(TFxSacadoAvalista& a, Avalista tipo, const Endereco& e) {
    // Starting from an empty guarantor drops whatever an earlier call left, so one title can go
    // through the cases in turn.
    a = TFxSacadoAvalista();
    switch (tipo) {
        case Avalista::Nenhum:
            // Returns before the address is filled in at the end: with Nenhum, `e` is ignored and
            // the guarantor stays wholly empty.
            return;
        case Avalista::Cpf:
            a.TipoPessoa = pFisica;
            a.NomeAvalista = QStringLiteral("Carlos Avalista");
            a.CNPJCPF = QStringLiteral("529.982.247-25");
            a.Logradouro = QStringLiteral("Rua B");
            a.Numero = QStringLiteral("5");
            a.Bairro = QStringLiteral("Sul");
            break;
        case Avalista::Cnpj:
            a.TipoPessoa = pJuridica;
            a.NomeAvalista = QStringLiteral("Fábrica Avalista São Luís Ltda");
            a.CNPJCPF = QStringLiteral("45.298.617/0001-73");
            a.Logradouro = QStringLiteral("Rua Ômega");
            a.Numero = QStringLiteral("7");
            a.Bairro = QStringLiteral("Vila Séria");
            break;
    }
    a.Cidade = QString::fromUtf8(e.cidade);
    a.UF = QString::fromUtf8(e.uf);
    a.CEP = QString::fromUtf8(e.cep);
}

// The title belongs to the component's list, so the returned reference must not outlive it.
TFxTitulo& NovoTitulo(TFxBoleto& b, const char* documento, const char* nossoNumero,
                      TDateTime vencimento, Currency valor) {
    TFxTitulo* t = b.CriarTituloNaLista();
    t->NumeroDocumento = QString::fromUtf8(documento);
    t->SetNossoNumero(QString::fromUtf8(nossoNumero));
    t->DataDocumento = Dia(2025, 3, 10);
    t->SetVencimento(vencimento);
    t->SetValorDocumento(valor);
    return *t;
}

TFxTitulo& TituloDeCarteira(TFxBoleto& b, const char* carteira, const char* nossoNumero) {
    TFxTitulo* t = b.CriarTituloNaLista();
    t->SetCarteira(QString::fromUtf8(carteira));
    t->SetNossoNumero(QString::fromUtf8(nossoNumero));
    t->DataDocumento = Dia(2025, 3, 10);
    t->SetVencimento(Dia(2025, 4, 10));
    t->SetValorDocumento(Currency::FromInt(150));
    return *t;
}

void TituloDeEmpresa(TFxTitulo& t, Currency valor) {
    t.NumeroDocumento = QStringLiteral("1002");
    t.SetVencimento(Dia(2025, 4, 20));
    t.SetValorDocumento(valor);
    t.Aceite = atSim;
    t.ValorDesconto = Currency::FromInt(10);
    t.DataDesconto = Dia(2025, 4, 15);
    t.ValorAbatimento = Currency::FromInt(5);
    t.MultaValorFixo = true;
    // With MultaValorFixo set, this field holds an amount, 24.69 in money, and not a percentage.
    t.PercentualMulta = 24.69;
    PagadorPessoaJuridica(t.Sacado, {"Barueri", "SP", "06400-000"});
    t.Sacado.Complemento = QStringLiteral("sala 3");
}

void BeneficiarioDeTeste(TFxCedente& c) {
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
}

QByteArray RemessaEmMemoria(TFxBoleto& b, int numero) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(numero, buffer);
    // The bytes are returned by value, so they remain usable after the buffer is gone.
    return buffer.data();
}

void LerRetornoEmMemoria(TFxBoleto& b, const QByteArray& dados) {
    QBuffer buffer;
    buffer.setData(dados);
    b.LerRetorno(&buffer);
}

QByteArray Trocar(const QByteArray& original, int linha, int pos, const char* valor) {
    QList<QByteArray> linhas = original.split('\n');
    linhas[linha - 1].replace(pos - 1, static_cast<int>(qstrlen(valor)), valor);
    return linhas.join('\n');
}

}  // namespace banking::testing
