// BS2 layout: identity, nosso número and its digit by layout version, barcode free field,
// printed fields, the remittance file name, the CNAB 400 remittance and return, and Inter's
// occurrence and reason tables.
#include "banking/bs2/core/fx_banco_bs2.h"

#include <QDir>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The codes BS2 reads, then the write-off it writes back as "09".
constexpr CodigoTipo<TFxTipoOcorrencia> kLeitura[] = {
    {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},          {9, toRetornoBaixaManualConfirmada},
    {10, toRetornoBaixaAutomatica},   {99, toRetornoInstrucaoRejeitada},
    {9, toRetornoBaixaSimples},
};

// Case and surrounding blanks do not matter. Whatever is neither DM nor DS, an empty species
// included, is written as 9.
QString Especie(const QString& especie) {
    const QString e = especie.trimmed().toUpper();
    if (e == QLatin1String("DM")) {
        return QStringLiteral("0");
    }
    return e == QLatin1String("DS") ? QStringLiteral("6") : QStringLiteral("9");
}

// Reads the return's own table, kept apart from Especie: here DS is 1, while the remittance writes
// it as 6. Codes other than 0 and 1 become OUT.
QString EspecieLida(const QString& codigo) {
    switch (CodigoNumerico(codigo, 0)) {
        case 0:
            return QStringLiteral("DM");
        case 1:
            return QStringLiteral("DS");
        default:
            return QStringLiteral("OUT");
    }
}

}  // namespace

TFxBancoBS2::TFxBancoBS2(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 6;
    fpNome = QStringLiteral("Banco Bs2");
    fpNumero = 218;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("012");
    // Starting version, which several methods consult: the check digit changes from version 6 on,
    // the detail changes its fields at 148, 195 and 206 above version 1, and the header writes the
    // number itself at 287.
    fpLayoutVersaoArquivo = 1;
}

void RegistrarLayoutBS2() {
    // The layout is built by this function when it is asked for, with the TFxBanco that will use
    // it as its owner, so each bank object gets a layout and counters of its own.
    RegistrarLayout(cobBS2, [](TFxBanco* dono) { return std::make_unique<TFxBancoBS2>(dono); });
}

QString TFxBancoBS2::GetLocalPagamento() {
    return QStringLiteral("Pagável em qualquer banco, mesmo após vencimento");
}

// Works on the number filled to eleven digits and turns the remainder r into 11 - r: r = 2 gives
// 9, r = 10 gives 1. Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so they
// take a fixed digit that depends on the layout version.
QString TFxBancoBS2::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // fpModulo is a member kept between calls, so its standard settings are put back before each
    // calculation, and ModuloFinal is valid after Calcular has run.
    fpModulo.CalculoPadrao();
    fpModulo.Docto = CampoNumerico(SomenteNumeros(titulo.NossoNumero()), 11, "nosso número");
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    if (r <= 1) {
        return fpLayoutVersaoArquivo < 6 ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString::number(11 - r);
}

// Eleven characters: the last ten digits of the filled number and the check digit. Number 1234 is
// filled to 00000001234 and gives 0000001234 plus the digit. The digit is worked over all eleven
// digits, the dropped first one included. The barcode and the detail record both use this result,
// so its width must not change.
QString TFxBancoBS2::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(SomenteNumeros(titulo.NossoNumero()), 11, "nosso número").mid(1) +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoBS2::MontarCampoCodigoCedente(const TFxTitulo&) {
    return Cedente().Agencia() + QChar('/') + Cedente().CodigoCedente;
}

// The parts add up to the 25 digits a barcode free field must have: 3 for 001, 10 for the
// beneficiary code, 11 for the number with its digit and 1 for the closing 8. A change in one
// width has to be made up in another.
QString TFxBancoBS2::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    return QStringLiteral("001") +
           CampoNumerico(Cedente().CodigoCedente.trimmed(), 10, "código do beneficiário") +
           MontarCampoNossoNumero(titulo) + QChar('8');
}

QString TFxBancoBS2::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    // A name set by the caller wins and is joined to the remittance folder as it is, with no
    // search for a free name.
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
    }
    // On 12 March 2025 the base is BS2_REM_12032025_, to which the search adds a counter and .rem.
    // The date comes from the boleto's clock, so a fixed clock gives a fixed name.
    const QString base = QStringLiteral("BS2_REM_") +
                         FormatarDataCnab(platform::base::DateTimeToTDateTime(boleto.Agora()),
                                          QStringLiteral("ddmmyyyy")) +
                         QChar('_');
    return PrimeiroNomeLivreRemessa(base, 0, 99, 2, QStringLiteral(".rem"));
}

void TFxBancoBS2::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // The counters belong to the layout object, which may write more than one file, so they start
    // again with each header.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each row gives start, width, kind, value and the name used for the field. Rows follow
    // without gaps: a start is the previous start plus its width (27 + 14 = 41), and the last row
    // ends at 395 + 6 - 1 = 400. The sequence is fixed at 000001 because the header is the first
    // line; the details number themselves from the size of the list, which must therefore be empty
    // here.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                           {41, 6, Brancos},
                           {47, 30, Alfa, c.Nome, "nome da empresa"},
                           {77, 3, Fixo, "218", "banco"},
                           {80, 15, Alfa, QStringLiteral("BS2"), "nome do banco"},
                           {95, 8, Data8, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {103, 17, Zeros},
                           {120, 3, Num, fpDensidadeGravacao.trimmed(), "densidade de gravação"},
                           {123, 164, Brancos},
                           {287, 3, Num, fpLayoutVersaoArquivo, "versão do layout"},
                           {290, 100, Brancos},
                           {390, 5, Num, numeroRemessa, "número da remessa"},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

QString TFxBancoBS2::GerarRegistroHeader240(int) {
    throw EFxBoleto(QStringLiteral("Não permitido para o layout deste banco."));
}

void TFxBancoBS2::LerRetorno240(const QStringList&) {
    // Thrown before anything is read, so the title list stays as it was.
    throw EFxBoleto(QStringLiteral("Não permitido para o layout deste banco."));
}

// Turns one title into a type 1 record and, for wallet 41, a type 2 record after it. The
// occurrence and the guarantor's type are checked before the first append, so a title refused for
// either adds no line. Needs the header already in the list, since the sequence numbers come from
// its size.
void TFxBancoBS2::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // The bank takes entries and write-offs only: another command would arrive as an entry.
    const TFxTipoOcorrencia ocorrencia = titulo.OcorrenciaOriginal.Tipo;
    if (ocorrencia != toRemessaRegistrar && ocorrencia != toRemessaBaixar) {
        throw EFxBoleto(QStringLiteral("O banco BS2 não aceita a ocorrência de remessa %1: "
                                       "apenas entrada e baixa.")
                            .arg(NomeTipoOcorrencia(ocorrencia)));
    }
    // With no document there is no guarantor: the type stays 0 whatever TipoPessoa says. Once a
    // document is given, the type must be an individual or a company.
    QString tipoAvalista = QStringLiteral("0");
    if (!layout::Documento(avalista.CNPJCPF).isEmpty()) {
        if (avalista.TipoPessoa == pFisica) {
            tipoAvalista = QStringLiteral("1");
        } else if (avalista.TipoPessoa == pJuridica) {
            tipoAvalista = QStringLiteral("2");
        } else {
            throw EFxBoleto(
                QStringLiteral("O campo tipo de inscrição do avalista (posição 17) "
                               "aceita pessoa física ou jurídica."));
        }
    }
    // Unlike the guarantor, a payer of another type is not refused but written as 99.
    const QString pessoa = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                           : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("99");
    // PercentualMulta holds an amount or a percentage, and MultaValorFixo tells which. When true,
    // the code at 91 is 1 and the value goes to 92; otherwise the code is 2 and it goes to 104.
    // The field not in use gets zero, so the two are not both filled.
    const bool multaFixa = titulo.MultaValorFixo;
    const bool versao1 = fpLayoutVersaoArquivo <= 1;
    const RegistroCnab registro = Registro(400, QStringLiteral("de detalhe (tipo 1)"));
    using enum TipoCampoCnab;
    // The fields at 195 and 206 change kind with the layout version, so they are built here to
    // full width and put into the record as ready text. Both branches must give the same width: 11
    // characters here, and 13 in the next field, where version 1 joins 8 and 5.
    const QString campo195 =
        versao1
            ? registro.Campo({195, 11, Fixo,
                              layout::Escalado(titulo.PercentualMulta, 11, "percentual de multa"),
                              "percentual de multa"})
            : CampoBrancos(11);
    // Version 1: the payment limit (zeros when unset) and five zeros; else the rebate.
    const QString campo206 =
        versao1
            ? registro.Campo({206, 8, Data8, titulo.DataLimitePagto, "data limite"}) + CampoZeros(5)
            : registro.Campo({206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"});
    // The movement code needs just two values, 09 for a write-off and 01 for an entry, because the
    // check above lets no other occurrence through. The discount date is written when there is a
    // discount, so a date left on a title without one does not reach the bank. The sequence is the
    // list size plus one: the first detail, after the header, is 2.
    remessa.append(registro.Montar({
        {1, 1, Fixo, "1", "tipo de registro"},
        {2, 10, Zeros},
        {12, 5, Brancos},
        {17, 1, Fixo, tipoAvalista, "tipo de inscrição do avalista"},
        {18, 14, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
        {32, 3, Brancos},
        {35, 25, Alfa, titulo.SeuNumero, "seu número"},
        {60, 11, Fixo, MontarCampoNossoNumero(titulo), "nosso número"},
        {71, 10, Num, c.CodigoCedente.trimmed(), "código do beneficiário"},
        {81, 10, Brancos},
        {91, 1, Fixo, multaFixa ? "1" : "2", "código da multa"},
        {92, 12, Fixo,
         layout::Escalado(multaFixa ? titulo.PercentualMulta : 0, 12, "valor da multa"),
         "valor da multa"},
        {104, 4, Fixo,
         layout::Escalado(multaFixa ? 0 : titulo.PercentualMulta, 4, "percentual de multa"),
         "percentual de multa"},
        {108, 2, Num, titulo.Carteira().trimmed(), "carteira"},
        {110, 2, Fixo, ocorrencia == toRemessaBaixar ? "09" : "01", "código de movimento"},
        {112, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
        {122, 8, Data8, titulo.Vencimento(), "vencimento"},
        {130, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {143, 5, Brancos},
        {148, 1, Fixo,
         versao1                         ? "0"
         : c.ResponEmissao == tbCliEmite ? "N"
                                         : "M",
         "emissão"},
        {149, 1, Fixo, Especie(titulo.EspecieDoc), "espécie"},
        {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
        {151, 8, Data8, titulo.DataDocumento, "data de emissão"},
        {159, 2, Brancos},
        {161, 1, Fixo, "0", "instrução"},
        {162, 12, Fixo, layout::Escalado(titulo.ValorMoraJuros, 12, "juros de mora"),
         "juros de mora"},
        {174, 8, Data8, titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0),
         "data do desconto"},
        {182, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {195, 11, Fixo, campo195, "percentual de multa"},
        {206, 13, Fixo, campo206, "data limite ou abatimento"},
        {219, 2, Fixo, pessoa, "tipo de inscrição do pagador"},
        {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
        {235, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
        {275, 40, Alfa, sacado.Logradouro, "endereço do pagador"},
        {315, 12, Alfa, sacado.Bairro, "bairro do pagador"},
        // The CEP is a number: its eight digits zero-filled on the left.
        {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
        {335, 15, Alfa, sacado.Cidade, "cidade do pagador"},
        {350, 2, Alfa, sacado.UF, "UF do pagador"},
        {352, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
        {392, 2, Fixo, "00", "zeros"},
        {394, 1, Fixo, "0", "zero"},
        {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
    }));
    // Other wallets end here, with one line for the title.
    if (titulo.Carteira().trimmed() != QLatin1String("41")) {
        return;
    }
    // The record has room for one key, so the first NF-e of the title is used and later ones are
    // not written. A title with no NF-e passes an empty key.
    const QString chave =
        titulo.ListaDadosNFe.empty() ? QString() : titulo.ListaDadosNFe.front().ChaveNFe.trimmed();
    remessa.append(
        Registro(400, QStringLiteral("de e-mail e NF-e (tipo 2)"))
            .Montar({
                {1, 1, Fixo, "2", "tipo de registro"},
                // The address as typed: an e-mail keeps its case and characters.
                {2, 120, Livre, sacado.Email.trimmed(), "e-mail do pagador"},
                {122, 229, Brancos},
                {351, 44, Num, chave, "chave da NF-e"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoBS2::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

TabelaBeneficiarioRetorno TFxBancoBS2::BeneficiarioRetorno(const QStringList& retorno) {
    // The first line's width tells the format. A 240-character return is left to the base class;
    // any other, an empty one included, is matched by the document alone.
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    return BeneficiarioSoDocumento400(retorno, QStringLiteral("Bs2"));
}

void TFxBancoBS2::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    const LinhaRetorno header = Linha(retorno, 0);
    // The fallback of -1 cannot equal the bank number, so an unreadable code is refused like that
    // of another bank. The check comes before Clear, so a file refused here leaves the current
    // titles in place.
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    // A header date of zeros becomes an unset date instead of being parsed.
    boleto.DataArquivo = header.Inteiro(95, 8, 0) > 0 ? header.Data(95, 4) : TDateTime(0);
    boleto.ListadeBoletos.Clear();
    // The first line is the header and the last is taken as the trailer without looking at its
    // type, so a file of two lines gives no titles. In between, records other than type 1 are
    // passed over.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        // The occurrence is set first because the strictness chosen next depends on it. Code 0,
        // the fallback, is not in the table and gives toRetornoOutrasOcorrencias.
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(110, 2), 0));
        // A line is strict when it reports money: a settlement by its code, or another occurrence
        // with a received value other than zero at 253. This has to be set before the values and
        // dates below are read.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(253, 13, 0) != 0);
        t->SeuNumero = linha.Aparado(120, 10);
        t->NumeroDocumento = t->SeuNumero;
        const QString nossoNumero = linha.Copiar(60, 11);
        // Dropping the non-digits must change nothing: a letter or a blank among the eleven
        // characters makes the texts differ, and the error names positions 60 to 70 instead of
        // storing a number that matches no title.
        if (SomenteNumeros(nossoNumero) != nossoNumero) {
            linha.Falhar(60, 11, QStringLiteral("nosso número não numérico"));
        }
        t->SetNossoNumero(nossoNumero);
        t->SetCarteira(linha.Copiar(108, 2));
        t->EspecieDoc = EspecieLida(linha.Copiar(175, 1));
        t->SetValorDocumento(linha.Valor(154, 13));
        t->ValorRecebido = linha.Valor(253, 13);
        // A date of zeros is normally skipped, but a strict line reads it all the same, since a
        // payment needs its date.
        if (linha.Inteiro(112, 8, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(112, 4);
        }
        if (linha.Inteiro(146, 8, 0) > 0) {
            const TDateTime v = linha.Data(146, 4);
            // The digits may be above zero and still give no date; the title's due date is then
            // left alone.
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        if (linha.Inteiro(81, 8, 0) > 0) {
            t->DataCredito = linha.Data(81, 4);
        }
    }
}

// Looks at the first six entries of kLeitura and leaves out the seventh, which repeats code 9 for
// writing: 9 therefore reads as toRetornoBaixaManualConfirmada. A new code to be read has to go
// before that last entry, and the count of 6 has to grow with it.
TFxTipoOcorrencia TFxBancoBS2::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(
               {std::span<const CodigoTipo<TFxTipoOcorrencia>>(kLeitura).first(6)}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Uses the whole table, seventh entry included, so toRetornoBaixaSimples is written as 09, and
// adds Inter's table for types BS2 does not list. A type found in neither gives 02, so turning a
// code into a type and back need not return the same code.
QString TFxBancoBS2::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({kLeitura, CodigosOcorrenciaInter()}, tipo).value_or(2));
}

QString TFxBancoBS2::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoOcorrenciaInter(tipo, TipoOcorrenciaToCod(tipo));
}

QString TFxBancoBS2::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return MotivoInter(tipo, codMotivo);
}

// Codes come from Inter's remittance movements; one that is not listed there counts as an entry.
TFxTipoOcorrencia TFxBancoBS2::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaInter()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

}  // namespace banking
