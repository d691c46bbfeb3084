-- The company and the branch as the bills print them: the company's data,
-- the branch's address, tax number and invoice series, the texts at the
-- foot of a bill and under its electronic-invoice mark, and the copies of a
-- receipt.

INSERT INTO Empresas (CveEmpresa, RazonSocial, Calle, Colonia, DelMunicipio, Estado, CP, RFC, Telefono1) VALUES
    (1, 'Restaurante Demo SA de CV', 'Av. Reforma 222', 'Juárez', 'Cuauhtémoc', 'Ciudad de México', '06600',
     'RDE010101AB1', '55 5555 0100');

INSERT INTO Parametros (Id_Parametro, Valor_Num, Valor_Cad) VALUES
    ('CVEEMPRESA',      1,    NULL),
    ('DIRECCIONCALLE',  NULL, 'Av. Juárez 12'),
    ('DIRECCIONCALLE2', NULL, 'Local 3'),
    ('DIRECCIONCOL',    NULL, 'Col. Centro'),
    ('DIRECCIONDEL',    NULL, 'Cuauhtémoc'),
    ('DIRECCIONEYC',    NULL, 'Ciudad de México '),
    ('DIRECCIONCP',     NULL, '06000'),
    ('RFC',             NULL, 'RDE010101AB1'),
    ('SERIE',           NULL, 'A'),
    ('TXTTICKET1',      NULL, '<N>      Gracias por su visita'),
    ('TXTTICKET2',      NULL, '       La propina no está incluida'),
    ('CFDI_TICKET1',    NULL, 'Factura electrónica emitida'),
    ('NUM_IMPRESIONES', 1,    NULL);
