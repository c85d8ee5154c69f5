#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// The imported note as one plain value between the note assembly and the writer: every line,
// installment, grade quantity and serial number already resolved to the system's own keys.
// Money and quantities are doubles, rounded to three decimals only when written; a null date
// (or one on or before 30/12/1899, the zero of the date-time arithmetic) means no date.
namespace tools::nfeimport {

struct TCabecalhoNotaImportada {
    int IdNota = 0;
    int IdFornecedor = 0;
    QDate DataEmissao;
    QDate DataEntrada;
    int Numero = 0;
    QString Serie;  // decimal digits without leading zeros
    QString NaturezaOperacao;
    bool APrazo = false;
    bool Fechada = false;
    double Frete = 0;
    double Seguro = 0;
    double Despesas = 0;
    double IPI = 0;
    double BaseICMSST = 0;
    double ICMSST = 0;
    double BaseICMS = 0;
    double ICMS = 0;
    double Desconto = 0;
    double TotalProdutos = 0;
    double TotalNota = 0;
    QString Chave;
    QString Protocolo;
};

struct TMercadoriaNotaImportada {
    int IdNota = 0;
    int Numero = 0;
    int IdProduto = 0;
    int CFOP = 0;
    int CSTA = 0;
    QString CSTB;
    double QuantidadeCompra = 0;
    QString Unidade;
    double QuantidadeEmbalagem = 0;
    double QuantidadeUnitaria = 0;
    double AliquotaICMS = 0;
    double PercentualBaseICMS = 0;
    double ValorUnitario = 0;
    double Desconto = 0;
    double IPI = 0;
    double BaseST = 0;
    double ICMSST = 0;
    double ValorUnitarioComImpostos = 0;
    double ValorOutros = 0;
    double ValorTotal = 0;
    QString NCM;
    QDate Validade;
    QString CSOSN;
    QString CSTPIS;
    double AliquotaPIS = 0;
    double BasePIS = 0;
    double ValorPIS = 0;
    QString CSTCOFINS;
    double AliquotaCOFINS = 0;
    double BaseCOFINS = 0;
    double ValorCOFINS = 0;
    double AliquotaICMSST = 0;
    // 0 margin of added value, 1 list price, 2 maximum tabled price, 3 value of the
    // operation, 4 none.
    int ModalidadeBaseICMS = 0;
    double ReducaoBaseICMS = 0;
    double ICMSDesonerado = 0;
    // Position of the relief reason in the reason list counted from 0 (not the XML's code).
    int MotivoDesoneracao = 0;
    QString CEST;
    double BaseFCPST = 0;
    double AliquotaFCPST = 0;
    double ValorFCPST = 0;
    double BaseICMS = 0;
    double ValorICMS = 0;
    double PercentualMVA = 0;
    double PercentualICMSST = 0;
    bool UsaCSOSN = false;  // the company is in the Simples Nacional: only then CSOSN is kept
};

struct TServicoNotaImportada {
    int IdNota = 0;
    int Numero = 0;
    int IdProduto = 0;
    int CFOP = 0;
    QString Unidade;
    double Quantidade = 0;
    double ValorUnitario = 0;
    double Total = 0;
    int TipoServico = 0;  // service-list code; a line is a service exactly when above zero
    int Cidade = 0;       // IBGE code of the municipality where the tax is due
    QString Tributacao;   // "N" normal, "R" withheld, "S" substitute, "I" exempt
    double AliquotaISSQN = 0;
    double BaseISSQN = 0;
    double ValorISSQN = 0;
    double BasePIS = 0;
    double ValorPIS = 0;
    double BaseCOFINS = 0;
    double ValorCOFINS = 0;
};

struct TLinhaNotaImportada {
    bool EhServico = false;
    TMercadoriaNotaImportada Mercadoria;  // when EhServico is false
    TServicoNotaImportada Servico;        // when EhServico is true
};

struct TDuplicataNotaImportada {
    int IdNota = 0;
    QString NumeroDocumento;  // "01/001": the position, a slash and the note's own number
    QDate Vencimento;
    double Valor = 0;
};

struct TGradeNotaImportada {
    qint64 IdGrade = 0;
    int NumeroItem = 0;
    int IdNota = 0;
    double Quantidade = 0;  // above zero
};

struct TSerieNotaImportada {
    int IdNota = 0;
    int NumeroItem = 0;
    int Tipo = 0;  // 0 permitted use, 1 restricted use
    QString NumeroSerie;
    QString Cano;
    QString Descricao;  // at most 100 characters
};

struct TNotaImportada {
    TCabecalhoNotaImportada Cabecalho;
    QVector<TLinhaNotaImportada> Linhas;
    QVector<TDuplicataNotaImportada> Duplicatas;
    QVector<TGradeNotaImportada> Grades;
    QVector<TSerieNotaImportada> Series;
    QString Xml;            // the NF-e as loaded, with its authorisation protocol
    QString ArquivoOrigem;  // empty when the note came from the received-documents table
    bool SubstituirExistente = false;
};

// The settings of the status query, filled from the NF-e settings row. The password stays in
// memory only: it is never logged nor written.
struct TOpcoesConsultaNotaImportada {
    QString CertificadoNumeroSerie;
    QString CertificadoSenha;
    QString UF;
    QString ProxyHost;
    QString ProxyPorta;
    QString ProxyUsuario;
    QString ProxySenha;
};

// True when the date stands for "no date".
inline bool SemData(const QDate& data) {
    return !data.isValid() || data <= QDate(1899, 12, 30);
}

}  // namespace tools::nfeimport
