// Remittance of 10,000 titles and a return of 10,000 detail lines through the bank-slip
// component; items_per_second is titles per second.
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/campos_cnab.h"

namespace {

using namespace banking;

constexpr int kTitulos = 10000;

// A layout with a detail record of the usual CNAB 400 size and fields.
class TFxBancoBench : public TFxBancoClass {
public:
    // The number 999 is the one Retorno writes at position 77 of the header, so change both
    // together.
    explicit TFxBancoBench(TFxBanco* dono) : TFxBancoClass(dono) {
        fpNumero = 999;
        fpNome = QStringLiteral("BANCO BENCH");
        fpTamanhoConta = 7;
    }
    // Builds one detail record by joining fields in order. The widths given here add up to 392,
    // which leaves 8 characters of a 400 record for the digit, document kind, protest instructions
    // and interest code. The last field is the count of lines already in the list plus one, so a
    // record that follows a single line is numbered 2.
    void GerarRegistroTransacao400(TFxTitulo& t, QStringList& remessa) override {
        TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(t);
        QString r =
            QStringLiteral("1") + CampoNumerico(t.NumeroDocumento, 10, QStringLiteral("doc")) +
            CampoNumerico(nn.NossoNumero, 10, QStringLiteral("nn")) + nn.Digito +
            CampoValor(t.ValorDocumento(), 13, QStringLiteral("valor")) +
            FormatarDataCnab(t.Vencimento(), QStringLiteral("ddmmyy")) +
            CampoTexto(t.Sacado.NomeSacado, 40) + DefineEspecieDoc(t) +
            MontarInstrucoesProtesto400(t) + CodigoMoraJurosRemessa(t) + QString(306, QChar(' ')) +
            CampoNumerico(remessa.size() + 1, 6, QStringLiteral("seq"));
        remessa.append(MaiusculasAscii(r));
    }
    // Code 6, the "06" that Retorno writes at position 109, counts as paid; every other code
    // becomes a confirmed registration.
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codigo) override {
        return codigo == 6 ? toRetornoLiquidado : toRetornoRegistroConfirmado;
    }
};

void Preparar(TFxBoleto& b) {
    // The bench layout is registered under cobBancoInter before that type is selected, so the
    // selection below can find it.
    RegistrarLayout(cobBancoInter,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBench>(dono); });
    b.Banco().SetTipoCobranca(cobBancoInter);
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.CodigoCedente = QStringLiteral("1234567");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("98765"));
    c.ContaDigito = QStringLiteral("0");
}

// Overwrites part of a copy of the line, taking positions from 1 as bank layouts do. The length
// stays the same as long as the value fits: six digits at 395 replace indexes 394 to 399, the end
// of a 400 line.
QString Colocar(QString linha, int pos, const QString& valor) {
    linha.replace(pos - 1, valor.size(), valor);
    return linha;
}

QByteArray Retorno() {
    QStringList linhas;
    QString h(400, QChar(' '));
    h = Colocar(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    h = Colocar(h, 27, QStringLiteral("00000000000001234567"));
    h = Colocar(h, 77, QStringLiteral("999"));
    h = Colocar(h, 95, QStringLiteral("150325"));
    linhas.append(h);
    for (int i = 0; i < kTitulos; ++i) {
        QString d(400, QChar(' '));
        d = Colocar(d, 1, QStringLiteral("10211222333000181"));
        d = Colocar(d, 26, QStringLiteral("1234"));
        d = Colocar(d, 30, QStringLiteral("00987650"));
        d = Colocar(d, 71, QString::number(i + 1).rightJustified(10, QChar('0')));
        d = Colocar(d, 109, QStringLiteral("06140325"));
        d = Colocar(d, 117, QString::number(i + 1).rightJustified(10, QChar('0')));
        d = Colocar(d, 147, QStringLiteral("1004250000000015075"));
        d = Colocar(d, 254, QStringLiteral("0000000015075"));
        d = Colocar(d, 296, QStringLiteral("170325"));
        d = Colocar(d, 395, QString::number(i + 2).rightJustified(6, QChar('0')));
        linhas.append(d);
    }
    // 1 + 393 + 6 characters make 400. The number is 10,002: header, 10,000 details and this
    // trailer.
    linhas.append(QChar('9') + QString(393, QChar(' ')) +
                  QString::number(kTitulos + 2).rightJustified(6, QChar('0')));
    // Latin-1 keeps one byte per character, so text positions are also byte positions. The join
    // only separates lines, hence the line end added after the last.
    return linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

void BM_Remessa400(benchmark::State& state) {
    TFxBoleto b;
    Preparar(b);
    b.ListadeBoletos.Reserve(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        TFxTitulo* t = b.CriarTituloNaLista();
        t->NumeroDocumento = QString::number(i + 1);
        t->SetNossoNumero(QString::number(i + 1));
        t->SetVencimento(45757 + i % 60);
        // The largest raw value, 19,999 * 100 = 1,999,900, still fits an int.
        t->SetValorDocumento(Currency::FromRaw((10000 + i) * 100));
        t->Sacado.NomeSacado = QStringLiteral("Cliente número %1").arg(i);
    }
    for (auto _ : state) {
        // A new array per pass keeps one remittance from being written over the last; its growth
        // is part of the time.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        b.NomeArqRemessa = QStringLiteral("bench.rem");
        benchmark::DoNotOptimize(b.GerarRemessaStream(1, buffer));
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_Remessa400)->Unit(benchmark::kMillisecond);

void BM_Retorno400(benchmark::State& state) {
    TFxBoleto b;
    Preparar(b);
    const QByteArray arquivo = Retorno();
    for (auto _ : state) {
        // QBuffer needs an array it may modify, and arquivo is const. The copy shares its data
        // until written to, so it adds almost nothing to the time.
        QByteArray copia = arquivo;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        b.LerRetorno(&buffer);
        // Checked on every pass, so a return that adds to the previous titles instead of replacing
        // them fails as surely as one that loses lines.
        if (b.ListadeBoletos.Count() != kTitulos) {
            state.SkipWithError("return not read");
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_Retorno400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
