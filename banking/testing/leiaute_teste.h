/*
 * Gives the shared CNAB code a layout whose records can be checked by hand. LeiauteTesteRegistrado
 * puts TFxBancoTeste in place of a collection type, by default cobBancoInter, which is also the
 * type PrepararBoleto selects, so the two are meant to be used together. When writing, the layout
 * turns each title into fixed records; when reading, it translates occurrence and reason codes.
 */
#pragma once

// A small bank layout for the tests: bank 999 with fixed detail records (one "1" record per
// title in CNAB 400; segments P and Q in CNAB 240) and a few occurrence codes.

#include <QDateTime>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/titulos_teste.h"

namespace banking::teste {

class TFxBancoTeste : public TFxBancoClass {
public:
    explicit TFxBancoTeste(TFxBanco* dono) : TFxBancoClass(dono) {
        fpNumero = 999;
        fpNome = QStringLiteral("BANCO TESTE");
        fpTamanhoCarteira = 3;
        fpTamanhoConta = 7;
        fpLayoutVersaoArquivo = 87;
        fpLayoutVersaoLote = 45;
        fpDensidadeGravacao = QStringLiteral("1600");
    }

    void GerarRegistroTransacao400(TFxTitulo& t, QStringList& remessa) override {
        TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(t);
        // The widths add up to 400: 1 + 10 + 10 + 1 for the digit + 13 + 6 + 40 + 313 + 6. The
        // last field is the record's number in the file, taken from the records already in
        // `remessa`, so it must be built before the append.
        QString r = QStringLiteral("1") +
                    CampoNumerico(t.NumeroDocumento, 10, QStringLiteral("documento")) +
                    CampoNumerico(nn.NossoNumero, 10, QStringLiteral("nosso número")) + nn.Digito +
                    CampoValor(t.ValorDocumento(), 13, QStringLiteral("valor")) +
                    FormatarDataCnab(t.Vencimento(), QStringLiteral("ddmmyy")) +
                    Texto(t.Sacado.NomeSacado, 40) + QString(313, QChar(' ')) +
                    CampoNumerico(remessa.size() + 1, 6, QStringLiteral("sequencial"));
        remessa.append(r);
    }

    QString GerarRegistroTransacao240(TFxTitulo& t) override {
        // Writes the 17 characters both segments start with: bank 999, batch 0001, record type 3,
        // the sequence number, the segment letter, a blank and movement code 01. Each call
        // advances the batch counter, so P must be built before Q to get the lower number.
        auto inicio = [this](const char* segmento) {
            ++fpQtdRegsLote;
            return QStringLiteral("99900013") +
                   CampoNumerico(fpQtdRegsLote, 5, QStringLiteral("sequencial")) +
                   QLatin1String(segmento) + QStringLiteral(" 01");
        };
        // After the 17 common characters come 20 + 8 + 15 + 15 + 165 = 223, making 240. Segment Q
        // gets there with 40 + 183.
        QString p = inicio("P") +
                    CampoNumerico(t.NossoNumero(), 20, QStringLiteral("nosso número")) +
                    FormatarDataCnab(t.Vencimento(), QStringLiteral("ddmmyyyy")) +
                    CampoValor(t.ValorDocumento(), 15, QStringLiteral("valor")) +
                    Texto(t.NumeroDocumento, 15) + QString(165, QChar(' '));
        QString q = inicio("Q") + Texto(t.Sacado.NomeSacado, 40) + QString(183, QChar(' '));
        // Called once per title, although the title yields two records.
        ContarTituloLote(t);
        // Both records travel in one string, with a line break between them and none at the end.
        return p + QStringLiteral("\r\n") + q;
    }

    // The company code, agency and account where the shared CNAB 400 reader takes them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override {
        return BeneficiarioRetornoPadrao400(retorno);
    }
    // Codes other than 2 and 6 are not refused but become toRetornoOutrasOcorrencias.
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codigo) override {
        switch (codigo) {
            case 2:
                return toRetornoRegistroConfirmado;
            case 6:
                return toRetornoLiquidado;
            default:
                return toRetornoOutrasOcorrencias;
        }
    }

    // Repeats the code as it was read, so "05" gives "motivo 05" while the overload for numbers
    // gives "motivo 5". A test can tell from the text which of the two was asked.
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia, const QString& codigo) override {
        return QStringLiteral("motivo ") + codigo;
    }
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia, int codigo) override {
        return QStringLiteral("motivo %1").arg(codigo);
    }

    // Exposes the batch counter to the tests; GerarRegistroTransacao240 adds two to it for each
    // title.
    int Contados() const { return fpQtdRegsLote; }
};

// Puts the test layout in place of a collection type for the life of the object.
class LeiauteTesteRegistrado {
public:
    // RegistrarLayout hands back the factory it replaces, which the destructor registers again.
    // Objects for the same type must therefore end in the reverse order of their creation, as
    // local variables do.
    explicit LeiauteTesteRegistrado(TFxTipoCobranca tipo = cobBancoInter) : tipo_(tipo) {
        anterior_ = RegistrarLayout(
            tipo, [](TFxBanco* dono) { return std::make_unique<TFxBancoTeste>(dono); });
    }
    ~LeiauteTesteRegistrado() { RegistrarLayout(tipo_, anterior_); }

private:
    TFxTipoCobranca tipo_;
    FabricaLayout anterior_;
};

using testing::Dia;
using testing::RelogioFixo;

// The beneficiary and two titles of the golden files.
inline void PrepararBoleto(TFxBoleto& b) {
    b.Relogio = RelogioFixo;
    b.Banco().SetTipoCobranca(cobBancoInter);
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.CodigoCedente = QStringLiteral("1234567");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("98765"));
    c.ContaDigito = QStringLiteral("0");
    c.Convenio = QStringLiteral("445566");
    struct Dados {
        const char* doc;
        TDateTime venc;
        std::int64_t centavos;
        const char* sacado;
    };
    const Dados dados[] = {{"1001", Dia(2025, 4, 10), 15075, "José Ninguém"},
                           {"1002", Dia(2025, 4, 20), 123450, "ANA PAULA"}};
    for (const Dados& d : dados) {
        // The document number serves as nosso número too. Cents become raw units by a factor of
        // 100: 15075 gives 1507500, which is 150.75.
        TFxTitulo& t =
            testing::NovoTitulo(b, d.doc, d.doc, d.venc, Currency::FromRaw(d.centavos * 100));
        t.DataDocumento = 0;
        t.Sacado.NomeSacado = QString::fromUtf8(d.sacado);
    }
}

// A file of the generic layout's tests (boleto/core/testdata).
inline QByteArray LerArquivoTeste(const QString& nome) {
    return testing::ArquivoDeTeste("boleto/core", nome.toUtf8().constData());
}

}  // namespace banking::teste
